#pragma once
// One host's side of WebDownloads: libcurl on the desktop
// (web_download_desktop.cpp), the page's fetch in the browser
// (web_download_browser.cpp). WebDownloads numbers the requests, refuses
// bad ones and fails them with the next pump; a host runs the rest.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/web_download.h"

class WebTransfers {
 public:
  virtual ~WebTransfers() = default;
  // Starts request number `request`: a download into `area` (when given) or
  // a page, or a service's request when `service` is given, whose answer
  // goes to `done` (taken only when the transfer starts). Returns nullptr
  // when it runs, else why it could not start.
  virtual const char* start(int64_t request, const std::string& url, const FileArea* area,
                            const std::string& name, InstanceId requester,
                            const DownloadLimits& limits, const WebRequest* service,
                            WebDownloads::AnswerHandler& done) = 0;
  // Drops a running transfer without posting anything; false when none runs
  // by that number.
  virtual bool cancel(int64_t request) = 0;
  // Advances every transfer and posts progress and results.
  virtual void pump(Runtime& rt) = 0;
  virtual size_t running() const = 0;
};

// This host's transfers.
std::unique_ptr<WebTransfers> make_web_transfers();
