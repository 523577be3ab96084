// The browser's web transfers: the page's fetch (dist/web/glyphfall.pre.js)
// runs each request, and every frame's pump reads how far each has come.
// The limits, failure causes and redirect rules are the desktop's.
#include <emscripten.h>

#include <cstdio>
#include <vector>

#include "platform/net/web_transfers.h"
#include "platform/runtime/runtime.h"

// clang-format off
EM_JS(int, glyphfall_fetch_start, (const char* method, const char* url, const char* headers,
                                   const char* body, int body_size, int has_body,
                                   const char* user, const char* password, double connect_s,
                                   double low_speed_bytes, double low_speed_s, double total_s,
                                   double max_bytes, int same_origin_only), {
  return Module.glyphfallFetch.start({
    method: UTF8ToString(method), url: UTF8ToString(url),
    headers: UTF8ToString(headers), body: has_body ? HEAPU8.slice(body, body + body_size) : null,
    user: UTF8ToString(user), password: UTF8ToString(password),
    connectSeconds: connect_s, lowSpeedBytes: low_speed_bytes, lowSpeedSeconds: low_speed_s,
    totalSeconds: total_s, maxBytes: max_bytes, sameOriginOnly: !!same_origin_only});
});
EM_JS(int, glyphfall_fetch_done, (int id), { return Module.glyphfallFetch.get(id).done ? 1 : 0; });
// Byte counts cross as double, JavaScript's own number type, since an int result would stop at 32
// bits.
EM_JS(double, glyphfall_fetch_received, (int id), { return Module.glyphfallFetch.get(id).received; });
EM_JS(double, glyphfall_fetch_total, (int id), { return Module.glyphfallFetch.get(id).total; });
EM_JS(int, glyphfall_fetch_status, (int id), { return Module.glyphfallFetch.get(id).status; });
EM_JS(int, glyphfall_fetch_body_size, (int id), { return Module.glyphfallFetch.get(id).body.length; });
// Copies the whole body into the program's memory at `out`, which must have room for
// glyphfall_fetch_body_size bytes; no terminating zero is added.
EM_JS(void, glyphfall_fetch_body, (int id, char* out), {
  HEAPU8.set(Module.glyphfallFetch.get(id).body, out);
});
// lengthBytesUTF8 counts UTF-8 bytes without the terminating zero.
EM_JS(int, glyphfall_fetch_text_size, (int id, int which), {
  return lengthBytesUTF8(Module.glyphfallFetch.text(id, which));
});
// stringToUTF8's limit includes the terminating zero, hence size + 1: `out` needs one byte more
// than `size`.
EM_JS(void, glyphfall_fetch_text, (int id, int which, char* out, int size), {
  stringToUTF8(Module.glyphfallFetch.text(id, which), out, size + 1);
});
EM_JS(void, glyphfall_fetch_forget, (int id), { Module.glyphfallFetch.forget(id); });
// clang-format on

namespace {

// What glyphfall_fetch_text reads.
enum FetchText { text_failure = 0, text_etag = 1, text_reason = 2 };

// Asks for the length, then fills a string of that length. A text of 2 bytes gets a limit of 3,
// and the third byte, the zero, lands on the string's own terminator.
std::string fetch_text(int id, FetchText which) {
  std::string s(static_cast<size_t>(glyphfall_fetch_text_size(id, which)), '\0');
  glyphfall_fetch_text(id, which, s.data(), static_cast<int>(s.size()));
  return s;
}

// What this side remembers of one running fetch. `request` is the number the game knows, `fetch`
// the id the page knows; each fetch must be forgotten once, when its record goes.
struct Transfer {
  int64_t request = 0;
  int fetch = 0;
  InstanceId requester = no_instance;
  std::string url;
  // False for both pages and services; `done` tells those two apart.
  bool to_file = true;
  FileArea area;
  std::string name;
  // No real count is -1, so the first pump posts progress even at 0 of 0.
  int64_t posted_received = -1, posted_total = -1;
  // Set for a service's request, whose answer goes to this function instead of being posted as an
  // event.
  WebDownloads::AnswerHandler done;
  std::string method;
};

// Posts a finished transfer's result, as the desktop's transfers do.
void finish(Runtime& rt, Transfer& t) {
  // Everything is read from the page by fetch id, so the caller must forget the fetch only after
  // this returns. The result then goes one of two ways: to `done` for a service, else as a single
  // async event to the requester.
  const int status = glyphfall_fetch_status(t.fetch);
  std::string failure = fetch_text(t.fetch, text_failure);
  std::string body(static_cast<size_t>(glyphfall_fetch_body_size(t.fetch)), '\0');
  if (!body.empty()) glyphfall_fetch_body(t.fetch, body.data());
  if (!failure.empty())
    std::fprintf(stderr, "glyphfall: %s %s failed: status %d, %s\n",
                 t.done      ? t.method.c_str()
                 : t.to_file ? "download"
                             : "page",
                 t.url.c_str(), status, fetch_text(t.fetch, text_reason).c_str());
  // A service judges the status itself, so a 404 that arrived whole comes with its body, its etag
  // and no failure. With a failure, body and etag stay empty, so that a partial body is not taken
  // for an answer.
  if (t.done) {
    WebAnswer a;
    a.status = status;
    a.failure = failure;
    if (failure.empty()) {
      a.body = std::move(body);
      a.etag = fetch_text(t.fetch, text_etag);
    }
    t.done(rt, a);
    return;
  }
  // Any answer but 200 is the server's, however its body ended.
  if (status != 0 && status != 200 && failure != download_failure_redirected) {
    // A 404 whose body was also cut short is reported as server_answer with 404, not as cut_short.
    // A refused redirect keeps its own cause and goes to the next branch, as does a failure with
    // status 0.
    std::fprintf(stderr, "glyphfall: %s %s failed: status %d, no file\n",
                 t.to_file ? "download" : "page", t.url.c_str(), status);
    rt.post_async(t.requester, t.request, download_failed, status, download_failure_server_answer);
  } else if (!failure.empty()) {
    rt.post_async(t.requester, t.request, download_failed, status, failure);
  } else if (!t.to_file) {
    rt.post_async(t.requester, t.request, page_received, status, body);
  } else {
    // The body is complete in memory before the file is touched, so a failed or cancelled transfer
    // leaves the target as it was. A write error becomes not_saved, still with the server's
    // status.
    std::string error;
    if (t.area.write_atomic(t.name, body, &error)) {
      rt.post_async(t.requester, t.request, download_finished, status, t.name);
    } else {
      std::fprintf(stderr, "glyphfall: download %s: %s\n", t.url.c_str(), error.c_str());
      rt.post_async(t.requester, t.request, download_failed, status, download_failure_not_saved);
    }
  }
}

// Keeps one record per fetch the page is running and polls them all from pump; nothing calls back
// from the page into this class.
class FetchTransfers final : public WebTransfers {
 public:
  ~FetchTransfers() override {
    // Transfers still running are dropped without a result: no event is posted and no handler is
    // called.
    for (const Transfer& t : transfers_) glyphfall_fetch_forget(t.fetch);
  }

  size_t running() const override { return transfers_.size(); }
  const char* start(int64_t request, const std::string& url, const FileArea* area,
                    const std::string& name, InstanceId requester, const DownloadLimits& limits,
                    const WebRequest* service, WebDownloads::AnswerHandler& done) override;
  bool cancel(int64_t request) override;
  void pump(Runtime& rt) override;

 private:
  std::vector<Transfer> transfers_;
};

const char* FetchTransfers::start(int64_t request, const std::string& url, const FileArea* area,
                                  const std::string& name, InstanceId requester,
                                  const DownloadLimits& limits, const WebRequest* service,
                                  WebDownloads::AnswerHandler& done) {
  // The record holds its own url, area and name, because the transfer outlives this call and the
  // caller's references.
  Transfer t;
  t.request = request;
  t.requester = requester;
  t.url = url;
  t.to_file = area != nullptr;
  if (area) t.area = *area;
  t.name = name;
  t.method = service ? service->method : "GET";
  // The headers cross as one string, each ended by a newline: "A: 1" and "B: 2" become "A: 1\nB:
  // 2\n". A header must therefore hold no newline itself.
  std::string headers;
  if (service)
    for (const std::string& h : service->headers) headers += h + "\n";
  // Null means no body at all, while a body that is set but empty still crosses with has_body 1
  // and size 0.
  const std::string* body = service && service->body ? &*service->body : nullptr;
  // A service's credentials never travel to another origin; the desktop's
  // downloads follow redirects anywhere but from https to http, which the
  // page's fetch refuses by itself.
  t.fetch = glyphfall_fetch_start(
      t.method.c_str(), url.c_str(), headers.c_str(), body ? body->data() : "",
      body ? static_cast<int>(body->size()) : 0, body ? 1 : 0, service ? service->user.c_str() : "",
      service ? service->password.c_str() : "", static_cast<double>(limits.connect_seconds),
      static_cast<double>(limits.low_speed_bytes), static_cast<double>(limits.low_speed_seconds),
      static_cast<double>(limits.total_seconds), static_cast<double>(limits.max_bytes),
      service ? 1 : 0);
  // Moved only now that the fetch has been started; downloads and pages keep an empty handler,
  // which finish relies on.
  if (service) t.done = std::move(done);
  transfers_.push_back(std::move(t));
  // Null means accepted. This host gives no refusal of its own, so a request that goes wrong is
  // reported by a later pump.
  return nullptr;
}

// Forgetting the fetch and erasing the record together ensure that no later pump posts anything
// for this request. A request already finished has no record left and gives false.
bool FetchTransfers::cancel(int64_t request) {
  for (size_t i = 0; i < transfers_.size(); ++i) {
    if (transfers_[i].request != request) continue;
    glyphfall_fetch_forget(transfers_[i].fetch);
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  return false;
}

void FetchTransfers::pump(Runtime& rt) {
  // Progress goes out for every transfer before any is finished, so a requester sees the last byte
  // count ahead of the result.
  for (Transfer& t : transfers_) {
    const auto received = static_cast<int64_t>(glyphfall_fetch_received(t.fetch));
    const auto total = static_cast<int64_t>(glyphfall_fetch_total(t.fetch));
    // An unchanged pair is not posted again, so a stalled transfer does not send an event each
    // frame.
    if (received == t.posted_received && total == t.posted_total) continue;
    t.posted_received = received;
    t.posted_total = total;
    // The form parse_download_progress reads: "2048 8192" gives received 2048 and total 8192.
    rt.post_async(t.requester, t.request, download_progress, 0,
                  std::to_string(received) + " " + std::to_string(total));
  }
  // Erasing moves the next transfer into slot i, so i advances only past one that is still
  // running.
  for (size_t i = 0; i < transfers_.size();) {
    if (!glyphfall_fetch_done(transfers_[i].fetch)) {
      ++i;
      continue;
    }
    // Taken out of the list before finish runs, because a handler may start or cancel requests and
    // so move the list's elements; a reference into it could dangle. A handler that cancels its
    // own request gets false.
    Transfer t = std::move(transfers_[i]);
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
    finish(rt, t);
    // Last, since finish still reads status, texts and body through this id.
    glyphfall_fetch_forget(t.fetch);
  }
}

}  // namespace

// The factory the WebDownloads constructor calls; this definition makes the page's fetch its host.
std::unique_ptr<WebTransfers> make_web_transfers() { return std::make_unique<FetchTransfers>(); }
