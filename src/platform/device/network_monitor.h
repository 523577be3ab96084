#pragma once
// Whether the desktop is online, from GIO's network monitor (NetworkManager
// where it runs, else the kernel's routes over netlink). A thread of its own
// follows the changes, so reading the state never holds up a frame.

#include <memory>

class NetworkMonitor {
 public:
  NetworkMonitor();
  ~NetworkMonitor();  // stops the watch
  NetworkMonitor(const NetworkMonitor&) = delete;
  NetworkMonitor& operator=(const NetworkMonitor&) = delete;

  // Starts the watch and waits, at most a second, for its first reading.
  // Until it has one, and when it cannot start, the machine counts as online.
  void start();
  bool online() const;

 private:
  struct Watch;
  std::unique_ptr<Watch> watch_;
};
