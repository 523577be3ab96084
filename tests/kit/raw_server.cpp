/*
 * Listens on a loopback port and serves one connection at a time on a detached thread: it reads a
 * request, records it and sends the next stored answer as raw bytes. set_answers() replaces the
 * answers, the position and the recorded requests under the mutex that the thread also takes, so a
 * new round can start while the server runs. The thread never ends and uses this object, so a
 * RawServer has to live as long as the process.
 */
#include "kit/raw_server.h"

#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace {
// The body length a request's head announces; 0 without one.
size_t content_length(const std::string& head) {
  // The leading line break makes the name match only at the start of a header line.
  constexpr const char name[] = "\r\ncontent-length:";
  for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2))
    if (strncasecmp(head.c_str() + at, name, sizeof name - 1) == 0)
      return std::strtoul(head.c_str() + at + sizeof name - 1, nullptr, 10);
  return 0;
}
}  // namespace

RawServer::RawServer() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The address leaves the port at 0, so the system picks one and getsockname() reads it back.
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(fd_, 4) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    std::abort();
  port_ = ntohs(addr.sin_port);
  std::thread([this] { serve(); }).detach();
}

std::string RawServer::origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

void RawServer::set_answers(std::vector<std::string> answers) {
  std::lock_guard lock(mutex_);
  answers_ = std::move(answers);
  next_ = 0;
  requests_.clear();
}

void RawServer::set_answers_from(const std::string& input) {
  const std::string self = origin();
  std::vector<std::string> answers;
  // Empty input still gives one answer, an empty one, which closes the connection with nothing
  // sent.
  for (size_t start = 0;;) {
    size_t end = input.find(answer_separator, start);
    std::string a = input.substr(start, end == std::string::npos ? end : end - start);
    for (size_t at = a.find("{origin}"); at != std::string::npos; at = a.find("{origin}", at))
      a.replace(at, 8, self);
    answers.push_back(std::move(a));
    if (end == std::string::npos) break;
    start = end + answer_separator.size();
  }
  set_answers(std::move(answers));
}

std::vector<std::string> RawServer::requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

void RawServer::serve() {
  for (;;) {
    int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) answer(client);
  }
}

// Reads the request's head and the body it announces, then sends the
// answer and closes. A client gone quiet is given up after a few seconds.
void RawServer::answer(int client) {
  // The limit holds for each recv() and not for the request as a whole.
  timeval wait{.tv_sec = 5, .tv_usec = 0};
  ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::string request;
  char buf[4096];
  size_t head_end = std::string::npos;
  size_t want = 0;
  for (;;) {
    // The head is looked for until found, then fixes the total: a blank line found at 40 and a
    // body of 10 make 54 bytes. The extra 2 keep the last header's line break.
    if (head_end == std::string::npos && (head_end = request.find("\r\n\r\n")) != std::string::npos)
      want = head_end + 4 + content_length(request.substr(0, head_end + 2));
    if (head_end != std::string::npos && request.size() >= want) break;
    ssize_t n = ::recv(client, buf, sizeof buf, 0);
    // A request cut short by a hang-up or the time limit is still recorded and answered.
    if (n <= 0) break;
    request.append(buf, static_cast<size_t>(n));
  }
  std::string bytes;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    // With two answers, three connections get the first, the second and the second again.
    if (!answers_.empty()) bytes = answers_[std::min(next_++, answers_.size() - 1)];
  }
  if (bytes == stalled_answer) {
    // Until the client hangs up, or the wait above runs out.
    while (::recv(client, buf, sizeof buf, 0) > 0) {
    }
    bytes.clear();
  }
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE could end the
    // whole test process.
    ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  ::shutdown(client, SHUT_RDWR);
  ::close(client);
}
