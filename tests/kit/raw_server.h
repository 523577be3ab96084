#pragma once
// An HTTP server on 127.0.0.1 that sends back raw bytes, for the tests and
// fuzz targets whose server answers what no well-behaved one would. A
// thread of its own answers each connection in turn with the next answer
// of the round (the last one again once they run out) and closes it, so
// the game's pumps never wait on it.

#include <mutex>
#include <string>
#include <vector>

// A fuzz input that holds several answers splits them here; "{origin}"
// in an answer stands for the server's own address (a Location to itself).
inline const std::string answer_separator = "\n--next answer--\n";
// An answer that is only this sends nothing and holds the connection until
// the client gives up (a server too slow to answer).
inline const std::string stalled_answer = "{stall}";

class RawServer {
 public:
  RawServer();
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  // "http://127.0.0.1:PORT".
  std::string origin() const;
  // Starts a round: the answers to its connections, in order.
  void set_answers(std::vector<std::string> answers);
  // Starts a round with the answers an input holds.
  void set_answers_from(const std::string& input);
  // The requests of this round as they came (head and body).
  std::vector<std::string> requests();

 private:
  void serve();
  void answer(int client);
  int fd_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<std::string> answers_;
  size_t next_ = 0;
  std::vector<std::string> requests_;
};
