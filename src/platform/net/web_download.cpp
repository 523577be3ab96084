/*
 * Gives each web request a number and passes it to the platform's WebTransfers, which does the
 * transferring. download, get and request differ in their limits and in what becomes of the body,
 * and meet in start. A request refused there is queued, so its failure is reported from the next
 * pump and not from inside the call that made it.
 */
#include "platform/net/web_download.h"

#include <cstdio>

#include "platform/net/web_transfers.h"
#include "platform/runtime/runtime.h"

WebDownloads::WebDownloads() : host_(make_web_transfers()) {}
// Defaulted here because deleting through unique_ptr needs WebTransfers complete, and the header
// only declares it.
WebDownloads::~WebDownloads() = default;
WebDownloads::WebDownloads(WebDownloads&&) noexcept = default;
WebDownloads& WebDownloads::operator=(WebDownloads&&) noexcept = default;

size_t WebDownloads::running() const { return host_->running(); }

int64_t WebDownloads::download(const std::string& url, const FileArea& area,
                               const std::string& name, InstanceId requester) {
  return start(url, &area, name, requester, limits);
}

int64_t WebDownloads::get(const std::string& url, InstanceId requester) {
  return start(url, nullptr, "", requester, page_limits);
}

int64_t WebDownloads::request(const WebRequest& req, AnswerHandler done) {
  return start(req.url, nullptr, "", no_instance, service_limits, &req, std::move(done));
}

int64_t WebDownloads::start(const std::string& url, const FileArea* area, const std::string& name,
                            InstanceId requester, const DownloadLimits& limits,
                            const WebRequest* service, AnswerHandler done) {
  const int64_t request = next_request_++;
  // A null area, for a page or service, skips the name check. The host takes `done` by reference
  // and must leave it intact when it refuses, since it is moved into refused_ below.
  const char* refused =
      area && (!FileArea::safe_name(name) || area->root().empty())
          ? "bad target file name"
          : host_->start(request, url, area, name, requester, limits, service, done);
  if (refused) {
    const char* what = service ? service->method.c_str() : area ? "download" : "page";
    std::fprintf(stderr, "glyphfall: %s %s refused: %s\n", what, url.c_str(), refused);
    refused_.push_back(Refused{request, requester, std::move(done)});
  }
  return request;
}

bool WebDownloads::cancel(int64_t request) {
  // A request refused at the start is not among the host's, so it is looked for here first;
  // removing it drops its failure report.
  for (size_t i = 0; i < refused_.size(); ++i) {
    if (refused_[i].request != request) continue;
    refused_.erase(refused_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  if (!host_->cancel(request)) return false;
  std::fprintf(stderr, "glyphfall: download request %lld cancelled\n",
               static_cast<long long>(request));
  return true;
}

void WebDownloads::pump(Runtime& rt) {
  // Emptied first, because a handler may make a request that is refused in turn; that one waits
  // for the next pump instead of growing the list being walked.
  std::vector<Refused> refused;
  refused.swap(refused_);
  for (const Refused& r : refused) {
    if (r.done)
      r.done(rt, WebAnswer{.failure = download_failure_no_connection});
    else
      rt.post_async(r.requester, r.request, download_failed, 0, download_failure_no_connection);
  }
  host_->pump(rt);
}
