/*
 * Runs the pieces one after another on a single thread that starts at the first hand() and then
 * sleeps between pieces. One mutex guards the slot, the flags and the error, and one condition
 * variable serves both directions: a new piece or quit wakes the worker, a finished piece wakes
 * wait().
 */
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/runtime/work_beside.h"

struct WorkBeside::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::function<void()> piece;  // handed over, not begun yet
  bool running = false, quit = false;
  std::exception_ptr error;
  std::thread thread;

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return piece || quit; });
      if (!piece) return;
      // Taking the piece and setting `running` happen under one lock, so wait() cannot see an
      // empty slot while the work is still to be done.
      std::function<void()> work = std::exchange(piece, nullptr);
      running = true;
      lock.unlock();
      std::exception_ptr thrown;
      try {
        work();
      } catch (...) {
        thrown = std::current_exception();
      }
      lock.lock();
      error = thrown;
      running = false;
      changed.notify_all();
    }
  }
};

WorkBeside::WorkBeside() : shared_(std::make_unique<Shared>()) {}

WorkBeside::~WorkBeside() {
  Shared& s = *shared_;
  {
    std::lock_guard lock(s.mutex);
    s.quit = true;
    s.piece = nullptr;
  }
  s.changed.notify_all();
  if (s.thread.joinable()) s.thread.join();
}

void WorkBeside::hand(std::function<void()> piece) {
  Shared& s = *shared_;
  {
    std::lock_guard lock(s.mutex);
    s.piece = std::move(piece);
  }
  s.changed.notify_all();
  // Without a thread this stays true, so each hand() tries again to start one.
  if (!s.thread.joinable()) {
    try {
      s.thread = std::thread([&s] { s.run(); });
    } catch (const std::system_error&) {
      // No thread to be had: every piece is done at its wait.
    }
  }
}

void WorkBeside::wait() {
  Shared& s = *shared_;
  std::unique_lock lock(s.mutex);
  if (s.piece && !s.thread.joinable()) {
    std::function<void()> work = std::exchange(s.piece, nullptr);
    lock.unlock();
    work();
    return;
  }
  s.changed.wait(lock, [&] { return !s.piece && !s.running; });
  // The exchange clears the error, so it is thrown once and not again at the next wait().
  if (std::exception_ptr thrown = std::exchange(s.error, nullptr)) std::rethrow_exception(thrown);
}
