#include "platform/device/network_monitor.h"

#include <gio/gio.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "platform/runtime/shared_library.h"

namespace {
// clang-format off
#define GIO_FUNCTIONS(X) \
  X(g_main_context_new) X(g_main_context_push_thread_default) \
  X(g_main_context_pop_thread_default) X(g_main_context_iteration) X(g_main_context_wakeup) \
  X(g_network_monitor_get_default) X(g_network_monitor_get_network_available)
// clang-format on
struct GioFunctions {
#define GIO_FUNCTION(name) decltype(&::name) name = nullptr;
  GIO_FUNCTIONS(GIO_FUNCTION)
#undef GIO_FUNCTION
};

// GIO, with GLib under it, is opened by the watch's thread as it starts
// (loading it at the program's start held up the first frame); null when it
// could not be, said once: the machine then counts as online.
const GioFunctions* gio() {
  static const GioFunctions* loaded = []() -> const GioFunctions* {
    static SharedLibrary library;
    static GioFunctions f;
    std::string why;
    bool ok = library.open(GLYPHFALL_GIO_SONAME, &why);
#define GIO_BIND(name) ok = ok && library.bind(f.name, #name, &why);
    GIO_FUNCTIONS(GIO_BIND)
#undef GIO_BIND
    if (ok) return &f;
    std::fprintf(stderr, "glyphfall: cannot tell whether the network is up (%s)\n", why.c_str());
    return nullptr;
  }();
  return loaded;
}

// GIO makes its default monitor once per process and tells of changes on
// the main context that was the thread's default then; every watch of this
// process therefore runs that one context.
GMainContext* watch_context(const GioFunctions& g) {
  static GMainContext* context = g.g_main_context_new();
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
    const GioFunctions* g = gio();
    if (!g) {
      tell_first_reading();
      return;
    }
    GMainContext* context = watch_context(*g);
    g->g_main_context_push_thread_default(context);
    GNetworkMonitor* monitor = g->g_network_monitor_get_default();
    auto take_reading = [&] {
      online = !monitor || g->g_network_monitor_get_network_available(monitor);
    };
    take_reading();
    tell_first_reading();
    while (!stop) {
      g->g_main_context_iteration(context, TRUE);
      take_reading();
    }
    g->g_main_context_pop_thread_default(context);
  }

  void tell_first_reading() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      read = true;
    }
    first_reading.notify_all();
  }
};

NetworkMonitor::NetworkMonitor() = default;

NetworkMonitor::~NetworkMonitor() {
  if (!watch_ || !watch_->thread.joinable()) return;
  watch_->stop = true;
  // The thread has opened GIO by now, or ended without it.
  if (const GioFunctions* g = gio()) g->g_main_context_wakeup(watch_context(*g));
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
