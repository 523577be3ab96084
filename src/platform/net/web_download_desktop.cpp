// The desktop's web transfers: libcurl's multi interface, advanced by
// each frame's pump without blocking.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/net/web_transfers.h"
#include "platform/runtime/shared_library.h"
#include "platform/runtime/runtime.h"

namespace {
// The libcurl functions the transfers call.
// clang-format off
#define CURL_FUNCTIONS(X) \
  X(global_init) X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_cleanup) \
  X(easy_strerror) X(multi_init) X(multi_add_handle) X(multi_remove_handle) \
  X(multi_perform) X(multi_info_read) X(multi_cleanup) X(slist_append) X(slist_free_all)
// clang-format on
struct CurlFunctions {
#define CURL_FUNCTION(name) decltype(&::curl_##name) name = nullptr;
  CURL_FUNCTIONS(CURL_FUNCTION)
#undef CURL_FUNCTION
};

// libcurl, opened and started when the first transfer starts (none of the
// first frame needs it); null when it could not be, with the reason in `why`
// (each refused transfer says it).
const CurlFunctions* curl_library(const char** why) {
  static std::string failure;
  static const CurlFunctions* loaded = []() -> const CurlFunctions* {
    static SharedLibrary library;
    static CurlFunctions f;
    bool ok = library.open(GLYPHFALL_CURL_SONAME, &failure);
#define CURL_BIND(name) ok = ok && library.bind(f.name, "curl_" #name, &failure);
    CURL_FUNCTIONS(CURL_BIND)
#undef CURL_BIND
    if (ok && f.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      failure = "the web library did not start";
      ok = false;
    }
    return ok ? &f : nullptr;
  }();
  if (!loaded && why) *why = failure.c_str();
  return loaded;
}

// The library's functions, once a transfer has started (so it is loaded).
const CurlFunctions& curl() { return *curl_library(nullptr); }

struct Transfer {
  int64_t request = 0;
  InstanceId requester = no_instance;
  std::string url;
  bool to_file = true;  // false: a page, whose text goes into the result
  FileArea area;
  std::string name;
  CURL* easy = nullptr;
  std::string body;
  uint64_t max_bytes = 0;
  int64_t received = 0, total = 0;
  int64_t posted_received = -1, posted_total = -1;
  bool too_large = false;
  char error[CURL_ERROR_SIZE] = {};
  // A service's request: its answer goes to `done`, whatever its status.
  WebDownloads::AnswerHandler done;
  WebRequest service;
  curl_slist* headers = nullptr;
  std::string etag;
  int redirects = 0;
  ~Transfer() {
    if (headers) curl().slist_free_all(headers);
  }
};

// The ETag of the answer; each answer's headers start anew (a redirect or a
// "100 Continue" comes before the last one).
size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  std::string line(data, n);
  if (line.rfind("HTTP/", 0) == 0) t->etag.clear();
  constexpr const char name[] = "etag:";
  if (line.size() > sizeof name - 1 && strncasecmp(line.c_str(), name, sizeof name - 1) == 0) {
    std::string v = line.substr(sizeof name - 1);
    size_t b = v.find_first_not_of(" \t");
    size_t e = v.find_last_not_of(" \t\r\n");
    std::string tag = b == std::string::npos ? "" : v.substr(b, e - b + 1);
    // A tag with a control character is none: a stray CR would end the
    // If-Match line it goes into early and start a header of the server's
    // choosing, a NUL would cut it.
    bool clean =
        std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return c >= 0x20 && c != 0x7f; });
    t->etag = clean ? tag : "";
  }
  return n;
}

// "scheme://host:port" of an address, lower-cased; "" when it has none.
std::string origin_of(const std::string& url) {
  size_t sep = url.find("://");
  if (sep == std::string::npos) return "";
  size_t end = url.find_first_of("/?#", sep + 3);
  std::string o = url.substr(0, end);
  for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return o;
}

// libcurl writes the request's user name and password into the address it
// gives for a redirect; they go apart, never into an address we keep or log.
std::string without_credentials(std::string url) {
  size_t sep = url.find("://");
  if (sep == std::string::npos) return url;
  size_t end = url.find_first_of("/?#", sep + 3);
  size_t at = url.rfind('@', end == std::string::npos ? std::string::npos : end);
  if (at != std::string::npos && at > sep && (end == std::string::npos || at < end))
    url.erase(sep + 3, at - sep - 2);
  return url;
}

constexpr int max_redirects = 5;

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // Returning less than given aborts the transfer.
  if (t->body.size() + n > t->max_bytes) {
    t->too_large = true;
    return 0;
  }
  t->body.append(data, n);
  return n;
}

int on_progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  t->received = dlnow;
  t->total = dltotal;
  // A announced length over the cap is refused before its body comes.
  if (dltotal > 0 && static_cast<uint64_t>(dltotal) > t->max_bytes) {
    t->too_large = true;
    return 1;
  }
  return 0;
}

// The cause of a transfer that did not end in a written file.
const char* failure_cause(const Transfer& t, CURLcode result, long status) {
  // Any answer but 200 is the server's, however its body ended.
  if (status != 0 && status != 200) return download_failure_server_answer;
  if (t.too_large) return download_failure_too_large;
  if (result == CURLE_OPERATION_TIMEDOUT) {
    // Timed out after connecting: the server was there but too slow.
    curl_off_t connected = 0;
    curl().easy_getinfo(t.easy, CURLINFO_CONNECT_TIME_T, &connected);
    return connected > 0 ? download_failure_too_slow : download_failure_no_connection;
  }
  if (status == 200) return download_failure_cut_short;
  return download_failure_no_connection;
}

// Starts a redirected service request again at its new address when that
// is on the same origin and the hops are few; false when it must fail.
bool follow_redirect(CURLM* multi, Transfer& t) {
  char* next = nullptr;
  curl().easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &next);
  if (!next || t.redirects >= max_redirects) return false;
  std::string target = without_credentials(next);
  if (origin_of(target).empty() || origin_of(target) != origin_of(t.url)) return false;
  ++t.redirects;
  curl().multi_remove_handle(multi, t.easy);
  t.url = target;
  t.body.clear();
  t.etag.clear();
  t.too_large = false;
  curl().easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
  return curl().multi_add_handle(multi, t.easy) == CURLM_OK;
}

// Why a 3xx answer was not used, as its status says: only one that names
// another address was a redirect (not followed: service requests stay where
// they were sent).
const char* redirect_reason(const Transfer& t, long status) {
  char* next = nullptr;
  curl().easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &next);
  if (status == 304) return "not modified, so no copy came with it";
  if (next) return "sent to another address";
  return "a redirect that names no address";
}

// Hands a service request's answer to its caller: any status is an answer;
// no answer, a cut-off body or a refused redirect is a failure.
void finish_service(Runtime& rt, Transfer& t, CURLcode result, long status) {
  WebAnswer a;
  a.status = static_cast<int>(status);
  bool redirected = result == CURLE_OK && status >= 300 && status < 400;
  if (result == CURLE_OK && !redirected) {
    a.body = std::move(t.body);
    a.etag = t.etag;
  } else {
    a.failure = redirected    ? download_failure_redirected
                : t.too_large ? download_failure_too_large
                              : failure_cause(t, result, status == 200 ? 200 : 0);
    const char* why = redirected   ? redirect_reason(t, status)
                      : t.error[0] ? t.error
                                   : curl().easy_strerror(result);
    std::fprintf(stderr, "glyphfall: %s %s failed: status %ld, %s\n", t.service.method.c_str(),
                 t.url.c_str(), status, why);
  }
  t.done(rt, a);
}

class CurlTransfers final : public WebTransfers {
 public:
  ~CurlTransfers() override {
    for (auto& t : transfers_) {
      if (multi_) curl().multi_remove_handle(multi_, t->easy);
      curl().easy_cleanup(t->easy);
    }
    if (multi_) curl().multi_cleanup(multi_);
  }

  size_t running() const override { return transfers_.size(); }
  const char* start(int64_t request, const std::string& url, const FileArea* area,
                    const std::string& name, InstanceId requester, const DownloadLimits& limits,
                    const WebRequest* service, WebDownloads::AnswerHandler& done) override;
  bool cancel(int64_t request) override;
  void pump(Runtime& rt) override;

 private:
  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

const char* CurlTransfers::start(int64_t request, const std::string& url, const FileArea* area,
                                 const std::string& name, InstanceId requester,
                                 const DownloadLimits& limits, const WebRequest* service,
                                 WebDownloads::AnswerHandler& done) {
  const char* no_library = nullptr;
  if (!curl_library(&no_library)) return no_library;
  if (!multi_ && !(multi_ = curl().multi_init())) return "the web library did not start";
  CURL* easy = curl().easy_init();
  if (!easy) return "the web library did not start";

  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->requester = requester;
  t->url = url;
  t->to_file = area != nullptr;
  if (area) t->area = *area;
  t->name = name;
  t->easy = easy;
  t->max_bytes = limits.max_bytes;
  curl().easy_setopt(easy, CURLOPT_URL, t->url.c_str());
  curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A download asked for over https never goes on over plain http: a
  // redirect may not strip the protection from what is fetched.
  const bool secure = t->url.rfind("https://", 0) == 0;
  curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  if (service) {
    t->service = *service;
    const WebRequest& r = t->service;
    if (r.method != "GET") curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    if (r.body) {
      curl().easy_setopt(easy, CURLOPT_POSTFIELDS, r.body->data());
      curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(r.body->size()));
    }
    // No "Expect: 100-continue" round trip before a body.
    t->headers = curl().slist_append(t->headers, "Expect:");
    for (const std::string& h : r.headers) t->headers = curl().slist_append(t->headers, h.c_str());
    curl().easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    if (!r.user.empty()) {
      curl().easy_setopt(easy, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
      curl().easy_setopt(easy, CURLOPT_USERNAME, r.user.c_str());
      curl().easy_setopt(easy, CURLOPT_PASSWORD, r.password.c_str());
    }
    curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, on_header);
    curl().easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    // Redirects are judged one by one in pump().
    curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  } else {
    curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  }
  curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl().easy_setopt(easy, CURLOPT_USERAGENT, "glyphfall");
  curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connect_seconds);
  curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.low_speed_bytes);
  curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.low_speed_seconds);
  curl().easy_setopt(easy, CURLOPT_TIMEOUT, limits.total_seconds);
  curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, on_body);
  curl().easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl().easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());
  curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
  curl().easy_setopt(easy, CURLOPT_PRIVATE, t.get());
  if (curl().multi_add_handle(multi_, easy) != CURLM_OK) {
    curl().easy_cleanup(easy);
    return "the transfer could not start";
  }
  if (service) t->done = std::move(done);
  transfers_.push_back(std::move(t));
  return nullptr;
}

bool CurlTransfers::cancel(int64_t request) {
  for (size_t i = 0; i < transfers_.size(); ++i) {
    if (transfers_[i]->request != request) continue;
    // The body is still in memory: dropping the transfer leaves no file.
    CURL* easy = transfers_[i]->easy;
    curl().multi_remove_handle(multi_, easy);
    curl().easy_cleanup(easy);
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  return false;
}

void CurlTransfers::pump(Runtime& rt) {
  if (!multi_ || transfers_.empty()) return;

  int still_running = 0;
  curl().multi_perform(multi_, &still_running);
  for (auto& t : transfers_) {
    if (t->received == t->posted_received && t->total == t->posted_total) continue;
    t->posted_received = t->received;
    t->posted_total = t->total;
    rt.post_async(t->requester, t->request, download_progress, 0,
                  std::to_string(t->received) + " " + std::to_string(t->total));
  }

  int left = 0;
  while (CURLMsg* msg = curl().multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    CURLcode result = msg->data.result;
    long status = 0;
    curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    for (size_t i = 0; i < transfers_.size(); ++i) {
      if (transfers_[i]->easy != easy) continue;
      Transfer& running = *transfers_[i];
      if (running.done && result == CURLE_OK && status >= 300 && status < 400 &&
          follow_redirect(multi_, running))
        break;
      std::unique_ptr<Transfer> t = std::move(transfers_[i]);
      transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
      curl().multi_remove_handle(multi_, easy);
      int code = static_cast<int>(status);
      if (t->done) {
        finish_service(rt, *t, result, status);
      } else if (result == CURLE_OK && status == 200 && !t->to_file) {
        rt.post_async(t->requester, t->request, page_received, code, t->body);
      } else if (result == CURLE_OK && status == 200) {
        std::string error;
        if (t->area.write_atomic(t->name, t->body, &error)) {
          rt.post_async(t->requester, t->request, download_finished, code, t->name);
        } else {
          std::fprintf(stderr, "glyphfall: download %s: %s\n", t->url.c_str(), error.c_str());
          rt.post_async(t->requester, t->request, download_failed, code,
                        download_failure_not_saved);
        }
      } else {
        const char* why = result == CURLE_OK ? "no file"
                          : t->error[0]      ? t->error
                                             : curl().easy_strerror(result);
        std::fprintf(stderr, "glyphfall: %s %s failed: status %ld, %s\n",
                     t->to_file ? "download" : "page", t->url.c_str(), status, why);
        rt.post_async(t->requester, t->request, download_failed, code,
                      failure_cause(*t, result, status));
      }
      curl().easy_cleanup(easy);
      break;
    }
  }
}

}  // namespace

std::unique_ptr<WebTransfers> make_web_transfers() { return std::make_unique<CurlTransfers>(); }
