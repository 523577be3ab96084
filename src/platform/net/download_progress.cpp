// Shared by the desktop's and the browser's web transfers.
#include <cstdlib>

#include "platform/net/web_download.h"

DownloadProgress parse_download_progress(const std::string& body) {
  DownloadProgress p;
  char* end = nullptr;
  p.received = std::strtoll(body.c_str(), &end, 10);
  if (end && *end == ' ') p.total = std::strtoll(end + 1, nullptr, 10);
  return p;
}
