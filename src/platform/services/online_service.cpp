/*
 * Keeps one saved-games string on a WebDAV server, using the account held in session_. Signing in
 * probes the folder with PROPFIND, makes it with MKCOL if it is missing, and only then sets
 * signed_in_, which synchronise (GET) and save_string (PUT) require. These three calls return a
 * request number and post their result under it. Two pieces of shared state guard the answers:
 * session_number_, captured when a request is sent, drops an answer that belongs to an earlier
 * session, and etag_ carries the version last seen into the condition of the next upload.
 */
#include "platform/services/online_service.h"

#include <sodium.h>

#include <cctype>
#include <cstdio>

#include "platform/device/core_dumps.h"
#include "platform/runtime/runtime.h"

// sodium_memzero is made not to be optimised away, whereas a plain memset on memory about to be
// freed can be removed as a dead store.
CloudAccount::~CloudAccount() { sodium_memzero(password.data(), password.size()); }

namespace {
constexpr const char* folder_name = "glyphfall/";
constexpr const char* copy_name = "cloud-copy.json";
// Asks for as little as a folder check needs.
constexpr const char* propfind_body =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<propfind xmlns=\"DAV:\"><prop><resourcetype/></prop></propfind>";

std::string lower(std::string s) {
  // tolower is undefined for negative values other than EOF, and bytes of UTF-8 text are negative
  // where char is signed, hence the cast to unsigned char first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// localhost, [::1] or an IPv4 address 127.x.x.x.
bool loopback_host(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  // The prefix alone would let a host name such as "127.home" pass as this machine; the loop below
  // refuses it at the 'h', and "127.1" fails the count of dots.
  if (host.rfind("127.", 0) != 0) return false;
  int dots = 0;
  for (char c : host) {
    if (c == '.')
      ++dots;
    else if (c < '0' || c > '9')
      return false;
  }
  return dots == 3;
}

// The tag an upload names. Apache marks the tag of a file written within
// the last second weak (W/"..."), and If-Match compares strongly, so the
// weak form never matches; its strong form matches once the file is a
// second old. A tag that matches nothing only refuses the upload.
std::string strong_tag(const std::string& etag) {
  return etag.rfind("W/", 0) == 0 ? etag.substr(2) : etag;
}

// Why a request failed, as a cloud_... status; `detail` gets the server's
// status code for a refusal. Logged once here, never with the password.
int cloud_failure(const char* what, const WebAnswer& a, std::string* detail) {
  const std::string& f = a.failure;
  // The default stands for the branches that only fill `detail`: an answer of 500 gives
  // cloud_refused with "500".
  int status = cloud_refused;
  if (f == download_failure_no_connection || f == download_failure_cut_short)
    status = cloud_no_connection;
  else if (f == download_failure_too_slow)
    status = cloud_too_slow;
  else if (f == download_failure_too_large)
    status = cloud_too_large;
  else if (f == download_failure_redirected)
    *detail = a.status != 0 ? std::to_string(a.status) : "redirected";
  else if (a.status == 412)
    status = cloud_conflict;
  else if (a.status == 401)
    status = cloud_wrong_password;
  else
    *detail = std::to_string(a.status);
  // The string built for the status lives until fprintf returns, so its c_str() stays valid for
  // the call.
  std::fprintf(stderr, "glyphfall: cloud copy not %s: %s\n", what,
               status == cloud_conflict ? "another device changed it since the last sync"
               : f.empty()              ? ("status " + std::to_string(a.status)).c_str()
                                        : f.c_str());
  return status;
}
}  // namespace

bool cloud_address_allowed(const std::string& url, std::string* why) {
  auto no = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  std::string u = lower(url);
  bool https = u.rfind("https://", 0) == 0;
  bool http = u.rfind("http://", 0) == 0;
  if (!https && !http) return no("the server address must start with https://");
  size_t start = u.find("://") + 3;
  size_t end = u.find_first_of("/?#", start);
  std::string authority = u.substr(start, end == std::string::npos ? end : end - start);
  // Only the authority is searched, so an '@' in the path, as in a folder named after a mail
  // address, is accepted.
  if (authority.find('@') != std::string::npos)
    return no("the server address must not hold a user name or password");
  if (url.find_first_of(" \t\r\n") != std::string::npos)
    return no("the server address must not hold spaces");
  // The host without its port; "[::1]:8080" keeps its brackets.
  std::string host = authority;
  // A '[' without its ']' makes find return npos, and npos + 1 wraps to 0: the host comes out
  // empty and is refused below. Brackets are handled first because the colons inside them do not
  // start a port.
  if (!host.empty() && host[0] == '[')
    host = host.substr(0, host.find(']') + 1);
  else
    host = host.substr(0, host.find(':'));
  if (host.empty()) return no("the server address has no host");
  if (http && !loopback_host(host))
    return no("only https is accepted (plain http only to this machine)");
  return true;
}

// A server address ending in "/dav" or "/dav/" gives the same folder, ".../dav/glyphfall/".
// folder_name brings its own closing slash, so copy_url can append the file name directly.
std::string OnlineService::folder_url() const {
  std::string base = session_.url;
  if (base.empty() || base.back() != '/') base += '/';
  return base + folder_name;
}

std::string OnlineService::copy_url() const { return folder_url() + copy_name; }

WebRequest OnlineService::with_session(const std::string& method, const std::string& url) const {
  WebRequest r;
  r.method = method;
  r.url = url;
  r.user = session_.user;
  r.password = session_.password;
  return r;
}

// The old session ends at once, before the new account is checked, so even a refused address
// leaves the player signed out. An earlier sign-in still waiting for its answer gets no result,
// because session_number_ has moved on.
int64_t OnlineService::sign_in(Runtime& rt, const CloudAccount& account, InstanceId requester) {
  keep_secrets_out_of_core_files();
  int64_t request = next_request_++;
  signed_in_ = false;
  session_ = account;
  ++session_number_;
  // The tag describes a copy seen in the old session and must not guard uploads in the new one.
  // With etag_from_ at 0, the first sync to answer can set it, since request numbers start at 1.
  etag_.clear();
  etag_from_ = 0;
  std::string why;
  // For an incomplete account the address check is skipped, so `why` is still empty and gets the
  // general reason.
  if (!account.complete() || !cloud_address_allowed(account.url, &why)) {
    if (why.empty()) why = "the account lacks its server, user name or password";
    std::fprintf(stderr, "glyphfall: cloud sign-in refused: %s\n", why.c_str());
    session_ = {};
    pending_sign_in_ = 0;
    rt.post_async(requester, request, sign_in_result, sign_in_bad_address, why);
    return request;
  }
  pending_sign_in_ = request;
  WebRequest r = with_session("PROPFIND", folder_url());
  // Depth 0 asks about the folder itself and not what it contains.
  r.headers = {"Depth: 0", "Content-Type: application/xml; charset=utf-8"};
  r.body = propfind_body;
  int64_t session = session_number_;
  web_.request(r, [this, request, requester, session](Runtime& rt, const WebAnswer& a) {
    if (session == session_number_) sign_in_answer(rt, request, requester, a, false);
  });
  return request;
}

// Handles the PROPFIND answer and, if a folder had to be made, the MKCOL answer too; `after_mkcol`
// tells them apart. pending_sign_in_ stays set between the two, so signing_in() holds until
// `finish` runs.
void OnlineService::sign_in_answer(Runtime& rt, int64_t request, InstanceId requester,
                                   const WebAnswer& a, bool after_mkcol) {
  auto finish = [&](int status, const std::string& body) {
    pending_sign_in_ = 0;
    signed_in_ = status == sign_in_ok;
    // A failed sign-in drops the account, so player_name() and server() are empty again.
    if (!signed_in_) session_ = {};
    rt.post_async(requester, request, sign_in_result, status, body);
  };
  if (!a.failure.empty()) return finish(sign_in_unreachable, a.failure);
  if (a.status == 401 || a.status == 403) return finish(sign_in_refused, "");
  // 207: the folder is there. 201: MKCOL made it; 405: it was made meanwhile.
  if ((!after_mkcol && a.status == 207) || (after_mkcol && (a.status == 201 || a.status == 405)))
    return finish(sign_in_ok, session_.user);
  // MKCOL is tried once: a 404 after it falls through to sign_in_server_error. MKCOL makes one
  // level only, so a missing parent folder, answered with 409, ends there too.
  if (!after_mkcol && a.status == 404) {
    int64_t session = session_number_;
    web_.request(with_session("MKCOL", folder_url()),
                 [this, request, requester, session](Runtime& rt, const WebAnswer& a) {
                   if (session == session_number_) sign_in_answer(rt, request, requester, a, true);
                 });
    return;
  }
  std::fprintf(stderr, "glyphfall: cloud sign-in: the server answered %d\n", a.status);
  finish(sign_in_server_error, std::to_string(a.status));
}

// next_request_ is not reset, so request numbers stay unique across sessions.
void OnlineService::sign_out() {
  signed_in_ = false;
  pending_sign_in_ = 0;
  session_ = {};
  ++session_number_;
  etag_.clear();
  etag_from_ = 0;
}

int64_t OnlineService::synchronise(Runtime& rt, InstanceId requester) {
  int64_t request = next_request_++;
  // signed_in_ is also false while a sign-in is still being checked, so a sync started then is
  // answered cloud_unavailable.
  if (!signed_in_) {
    rt.post_async(requester, request, cloud_result, cloud_unavailable, "");
    return request;
  }
  int64_t session = session_number_;
  web_.request(with_session("GET", copy_url()),
               [this, request, requester, session](Runtime& rt, const WebAnswer& a) {
                 if (session != session_number_) return;
                 bool found = a.failure.empty() && a.status == 200;
                 // A 404 counts as success: the account has no copy yet, and the requester gets
                 // cloud_loaded with an empty string.
                 bool none = a.failure.empty() && a.status == 404;
                 if (!found && !none) {
                   std::string detail;
                   int status = cloud_failure("read", a, &detail);
                   rt.post_async(requester, request, cloud_result, status, detail);
                   return;
                 }
                 // The newest answer names the version an upload replaces.
                 if (request > etag_from_) {
                   etag_from_ = request;
                   etag_ = found ? a.etag : "";
                 }
                 rt.post_async(requester, request, cloud_result, cloud_loaded, found ? a.body : "");
               });
  return request;
}

int64_t OnlineService::save_string(Runtime& rt, const std::string& text, const std::string&,
                                   InstanceId requester) {
  int64_t request = next_request_++;
  // A text of exactly max_copy_bytes, 1048576 by default, is still sent.
  if (!signed_in_ || text.size() > max_copy_bytes) {
    if (signed_in_) std::fprintf(stderr, "glyphfall: cloud copy not sent: too long\n");
    rt.post_async(requester, request, cloud_result,
                  signed_in_ ? cloud_too_large : cloud_unavailable, "");
    return request;
  }
  WebRequest r = with_session("PUT", copy_url());
  r.body = text;
  // "If-None-Match: *" lets the upload succeed only where no copy exists. If one does, the server
  // answers 412, which cloud_failure turns into cloud_conflict.
  r.headers = {"Content-Type: application/json",
               etag_.empty() ? std::string("If-None-Match: *") : "If-Match: " + strong_tag(etag_)};
  int64_t session = session_number_;
  web_.request(r, [this, request, requester, session](Runtime& rt, const WebAnswer& a) {
    if (session != session_number_) return;
    bool saved = a.failure.empty() && (a.status == 200 || a.status == 201 || a.status == 204);
    // A failed upload leaves etag_ as it was, so after a conflict a retry names the same old
    // version; a sync has to fetch the new tag first.
    if (!saved) {
      std::string detail;
      int status = cloud_failure("sent", a, &detail);
      rt.post_async(requester, request, cloud_result, status, detail);
      return;
    }
    // Our copy is now the server's; a server that gives no ETag makes the
    // next upload wait for a sync.
    etag_ = a.etag;
    etag_from_ = request;
    rt.post_async(requester, request, cloud_result, cloud_saved, "");
  });
  return request;
}
