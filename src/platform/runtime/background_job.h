#pragma once
// Work that may run beside the frames: on a thread of its own on the
// desktop. The browser's page has one thread, so there the job runs at once
// and its result is ready at the first look.

#include <future>
#include <utility>

template <class Job>
auto start_background_job(Job job) -> std::future<decltype(job())> {
#ifdef __EMSCRIPTEN__
  std::promise<decltype(job())> done;
  done.set_value(job());
  return done.get_future();
#else
  return std::async(std::launch::async, std::move(job));
#endif
}
