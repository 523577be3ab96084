#include "platform/device/network_monitor.h"

#include <gio/gio.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// GIO makes its default monitor once per process and tells of changes on
// the main context that was the thread's default then; every watch of this
// process therefore runs that one context.
GMainContext* watch_context() {
  static GMainContext* context = g_main_context_new();
  return context;
}
}  // namespace

struct NetworkMonitor::Watch {
  std::atomic<bool> online{true};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable first_reading;
  bool read = false;
  std::thread thread;

  void run() {
    GMainContext* context = watch_context();
    g_main_context_push_thread_default(context);
    GNetworkMonitor* monitor = g_network_monitor_get_default();
    auto take_reading = [&] {
      online = !monitor || g_network_monitor_get_network_available(monitor);
    };
    take_reading();
    {
      std::lock_guard<std::mutex> lock(mutex);
      read = true;
    }
    first_reading.notify_all();
    while (!stop) {
      g_main_context_iteration(context, TRUE);
      take_reading();
    }
    g_main_context_pop_thread_default(context);
  }
};

NetworkMonitor::NetworkMonitor() = default;

NetworkMonitor::~NetworkMonitor() {
  if (!watch_ || !watch_->thread.joinable()) return;
  watch_->stop = true;
  g_main_context_wakeup(watch_context());
  watch_->thread.join();
}

void NetworkMonitor::start() {
  if (watch_) return;
  watch_ = std::make_unique<Watch>();
  Watch& w = *watch_;
  w.thread = std::thread([&w] { w.run(); });
  std::unique_lock<std::mutex> lock(w.mutex);
  w.first_reading.wait_for(lock, std::chrono::seconds(1), [&w] { return w.read; });
}

bool NetworkMonitor::online() const { return !watch_ || watch_->online; }
