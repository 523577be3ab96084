#pragma once
// Web requests on the game's one thread: file downloads and page fetches.
// Each frame the transfers advance without blocking, and their results reach
// the instance that asked as async events carrying its request number.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/files/file_area.h"
#include "platform/runtime/instance.h"

class Runtime;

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
  // Aborts a running request: nothing more is posted for it and no file is
  // written. False when it is not running.
  bool cancel(int64_t request);
  // Advances every transfer and posts progress and results; call once a frame.
  void pump(Runtime& rt);
  size_t running() const;

  DownloadLimits limits;
  // A page is small and wanted soon.
  DownloadLimits page_limits{.total_seconds = 60, .max_bytes = 1u << 20};

 private:
  struct Impl;
  int64_t start(const std::string& url, const FileArea* area, const std::string& name,
                InstanceId requester, const DownloadLimits& limits);
  std::unique_ptr<Impl> impl_;
};
