#pragma once
// Web requests on the game's one thread: file downloads and page fetches.
// Each frame the transfers advance without blocking, and their results reach
// the instance that asked as async events carrying its request number.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_area.h"
#include "platform/runtime/instance.h"

class Runtime;
class WebTransfers;

// Async kinds of a download's results.
inline constexpr const char* download_progress = "download_progress";  // body: "received total"
inline constexpr const char* download_finished = "download_finished";  // status 200
// A fetched page (status 200); body: the page's text.
inline constexpr const char* page_received = "page_received";
// Status: the server's status code, 0 when no answer came. Body: the cause,
// one of the download_failure_... names below. Failed page fetches too.
inline constexpr const char* download_failed = "download_failed";

// Why a download failed.
inline constexpr const char* download_failure_no_connection = "no_connection";
inline constexpr const char* download_failure_server_answer = "server_answer";  // not status 200
inline constexpr const char* download_failure_too_slow = "too_slow";  // stalled or timed out
inline constexpr const char* download_failure_too_large = "too_large";
inline constexpr const char* download_failure_cut_short = "cut_short";
inline constexpr const char* download_failure_not_saved = "not_saved";
// Sent elsewhere: another host or scheme, or too many hops.
inline constexpr const char* download_failure_redirected = "redirected";

struct DownloadProgress {
  int64_t received = 0;
  int64_t total = 0;  // 0 when the server gave no length
};
DownloadProgress parse_download_progress(const std::string& body);

struct DownloadLimits {
  long connect_seconds = 20;
  // A transfer slower than this many bytes a second for that long is stalled
  // (a server trickling a few bytes a second would otherwise hold the
  // dialog until the total timeout).
  long low_speed_bytes = 1024;
  long low_speed_seconds = 15;
  long total_seconds = 600;
  uint64_t max_bytes = 64ull << 20;  // a longer body is refused
};

// A request of any method for a service built on these transfers (the cloud
// copy). Its answer goes back to the caller's function on the update thread.
struct WebRequest {
  std::string method = "GET";
  std::string url;                   // holds no user name or password: they go apart
  std::vector<std::string> headers;  // "Name: value"
  std::optional<std::string> body;
  // Basic authentication when `user` is set.
  std::string user;
  std::string password;
};

struct WebAnswer {
  int status = 0;  // the server's status code; 0 when no answer came
  std::string body;
  std::string etag;     // the answer's ETag, "" when it gave none
  std::string failure;  // "" when an answer came, else a download_failure_... cause
};

class WebDownloads {
 public:
  WebDownloads();
  ~WebDownloads();
  WebDownloads(const WebDownloads&) = delete;
  WebDownloads& operator=(const WebDownloads&) = delete;
  WebDownloads(WebDownloads&&) noexcept;
  WebDownloads& operator=(WebDownloads&&) noexcept;

  // Starts a GET of `url` whose body, on status 200 only, replaces `name` in
  // the file area atomically. Returns the request number at once; a refused
  // request fails with the next pump.
  int64_t download(const std::string& url, const FileArea& area, const std::string& name,
                   InstanceId requester);
  // Starts a GET of a page whose text, on status 200 only, arrives in the
  // result (page_received); it obeys page_limits.
  int64_t get(const std::string& url, InstanceId requester);
  // Starts a request whose answer, whatever its status, reaches `done` from a
  // later pump. A redirect is followed only to the same scheme, host and
  // port (credentials never travel elsewhere); any other fails the request.
  // It obeys service_limits.
  using AnswerHandler = std::function<void(Runtime&, const WebAnswer&)>;
  int64_t request(const WebRequest& request, AnswerHandler done);
  // Aborts a running request: nothing more is posted for it and no file is
  // written. False when it is not running.
  bool cancel(int64_t request);
  // Advances every transfer and posts progress and results; call once a frame.
  void pump(Runtime& rt);
  size_t running() const;

  DownloadLimits limits;
  // A page is small and wanted soon.
  DownloadLimits page_limits{.total_seconds = 60, .max_bytes = 1u << 20};
  // A service's answers are small too: a cloud copy is some tens of
  // kilobytes.
  DownloadLimits service_limits{.connect_seconds = 10, .total_seconds = 30, .max_bytes = 1u << 20};

 private:
  // A request refused before it started: it fails with the next pump.
  struct Refused {
    int64_t request;
    InstanceId requester;
    AnswerHandler done;
  };
  int64_t start(const std::string& url, const FileArea* area, const std::string& name,
                InstanceId requester, const DownloadLimits& limits,
                const WebRequest* service = nullptr, AnswerHandler done = nullptr);
  std::unique_ptr<WebTransfers> host_;
  std::vector<Refused> refused_;
  int64_t next_request_ = 1;
};
