// The dictionary download's answer: the input is every byte the server
// sends back (status line, headers, body), served from 127.0.0.1 to the
// game's real transfer, whose result the language screen then judges. The
// game ends each round idle, with at most the dialog that says how it went.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "core/textbox.h"
#include "fuzz_game.h"
#include "localisation/dictionary_download.h"
#include "localisation/word_file.h"

namespace {
// Listens on a free port; a thread of its own answers every connection with
// the bytes of the current round, so the game's pumps never wait on it.
class RawServer {
 public:
  RawServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd_, 4) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      std::abort();
    port_ = ntohs(addr.sin_port);
    std::thread([this] { serve(); }).detach();
  }
  int port() const { return port_; }
  void set_answer(std::string bytes) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(bytes);
  }

 private:
  void serve() {
    for (;;) {
      int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      std::string bytes;
      {
        std::lock_guard lock(mutex_);
        bytes = answer_;
      }
      answer(client, bytes);
    }
  }
  // Reads the request up to its blank line, then sends the bytes and closes.
  static void answer(int client, const std::string& bytes) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(client, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    size_t sent = 0;
    while (sent < bytes.size()) {
      ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    ::shutdown(client, SHUT_RDWR);
    ::close(client);
  }
  int fd_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::string answer_;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RawServer server;
  Kit& kit = fuzz_kit();
  Game& g = kit.game();
  static const bool host_set = [] {
    setenv("GLYPHFALL_DLC_HOST", ("http://127.0.0.1:" + std::to_string(server.port())).c_str(), 1);
    return true;
  }();
  (void)host_set;
  server.set_answer(fuzz_text(data, size));
  start_dictionary_download(g, "no-NB");
  for (int i = 0; i < 2000 && g.downloading == 1; ++i) kit.step();
  if (g.downloading == 1) cancel_dictionary_download(g);
  textbox_close(g);
  if (g.downloading != 0 || g.loading != 0) std::abort();
  remove_dictionary_files(g, "no-NB");
  kit.step();
  return 0;
}
