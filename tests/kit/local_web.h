#pragma once
// Web servers on 127.0.0.1 for the tests where the game talks to the
// network (cpp-httplib in the test process), and the pages they serve.

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

// A host whose one path answers as the test says.
class LocalWebHost {
 public:
  using Handler = std::function<void(httplib::Response&)>;
  LocalWebHost(const std::string& path, Handler handler) {
    server_.Get(path, [h = std::move(handler)](const httplib::Request&, httplib::Response& res) {
      h(res);
    });
    // One request a connection: stopping never waits on a kept-alive one.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LocalWebHost() {
    server_.stop();
    thread_.join();
  }
  LocalWebHost(const LocalWebHost&) = delete;
  LocalWebHost& operator=(const LocalWebHost&) = delete;
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A server that takes the connection and never answers.
class SilentHost {
 public:
  SilentHost() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 4);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~SilentHost() { close(fd_); }
  SilentHost(const SilentHost&) = delete;
  SilentHost& operator=(const SilentHost&) = delete;
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A loopback port nothing listens on now: one the system hands out, given back.
inline int free_port() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  close(fd);
  return ntohs(a.sin_port);
}

// A local address where nothing listens.
inline std::string closed_address() { return "http://127.0.0.1:" + std::to_string(free_port()); }

// The marker the time page carries; the game's date check looks for it.
inline const std::string time_page_marker = "51ea29.4e4185.28571f.2d99db.80265.1bb85e.1c3b23";

// The time page as the time service writes it: the date (YYYYMMDD) 58
// characters after the start of the marker, with text before and after.
inline std::string time_page(const std::string& date) {
  std::string gap = "\">Oslo ";
  gap += std::string(58 - time_page_marker.size() - gap.size(), '.');
  return "<!DOCTYPE html><html><body><span class=\"" + time_page_marker + gap + date +
         "</span> and the rest of a long page</body></html>";
}
