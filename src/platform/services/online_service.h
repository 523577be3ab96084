#pragma once
// The online games service: sign-in and one saved-games string, kept on a
// WebDAV server the player names (Nextcloud, ownCloud, Apache with mod_dav,
// a hosting plan). Every operation is asynchronous: it returns a request
// number at once and its result reaches the requester as an async event on
// the update thread, through the game's web transfers.
//
// The copy is kept as "glyphfall/cloud-copy.json" under the server address.
// An upload names the version it replaces (If-Match with the last ETag seen,
// or If-None-Match: * when none was), so a copy another device wrote in
// between is never overwritten unseen: that upload is "unavailable".

#include <cstdint>
#include <string>

#include "platform/net/web_download.h"
#include "platform/runtime/instance.h"

class Runtime;

// Where and as whom the copy is kept. The password is an app password the
// player made for the game on their server.
struct CloudAccount {
  std::string url;
  std::string user;
  std::string password;
  // The password is wiped as the account is dropped (every copy is).
  ~CloudAccount();
  bool complete() const { return !url.empty() && !user.empty() && !password.empty(); }
};

// Async kinds of the service's results.
// Sign-in: status one of the sign_in_... values; body: the account name.
inline constexpr const char* sign_in_result = "sign_in_result";
// Sync and save: status one of the cloud_... values; body: the stored
// string when loaded ("" for an empty store), the server's status code (or
// "redirected") when refused.
inline constexpr const char* cloud_result = "cloud_result";

enum SignInStatus {
  sign_in_ok = 1,
  sign_in_refused = 2,       // the server refused the user name or password
  sign_in_unreachable = 3,   // no answer, or not a WebDAV folder we may use
  sign_in_bad_address = 4,   // not https (or http to this machine)
  sign_in_server_error = 5,  // another answer; body: "<status>"
};
enum CloudStatus {
  cloud_unavailable = 0,  // not signed in
  cloud_loaded = 1,
  cloud_saved = 2,
  // Why a sync or an upload failed: each says what the player can do.
  cloud_conflict = 3,        // another device saved since this one last looked
  cloud_wrong_password = 4,  // 401: the session's password no longer works
  cloud_refused = 5,         // any other answer, or sent elsewhere
  cloud_no_connection = 6,   // no answer, or the answer broke off
  cloud_too_slow = 7,
  cloud_too_large = 8,  // far beyond any save
};

// True for an https address, or http to a loopback host, that holds no user
// name or password of its own; else false with the reason.
bool cloud_address_allowed(const std::string& url, std::string* why);

class OnlineService {
 public:
  explicit OnlineService(WebDownloads& web) : web_(web) {}
  OnlineService(const OnlineService&) = delete;
  OnlineService& operator=(const OnlineService&) = delete;

  // Checks the account on the server (the game's folder is made when it is
  // missing); the session starts when the sign-in result is sign_in_ok.
  int64_t sign_in(Runtime& rt, const CloudAccount& account, InstanceId requester);
  bool signed_in() const { return signed_in_; }
  bool signing_in() const { return pending_sign_in_ != 0; }
  // The name the player signed in as ("" when signed out).
  const std::string& player_name() const { return session_.user; }
  // The address of the session's server, for the player id.
  const std::string& server() const { return session_.url; }
  // Forgets the session; results of its requests still pending are dropped.
  void sign_out();

  int64_t synchronise(Runtime& rt, InstanceId requester);
  int64_t save_string(Runtime& rt, const std::string& text, const std::string& description,
                      InstanceId requester);

  // A copy longer than this is refused, both ways.
  size_t max_copy_bytes = 1u << 20;

 private:
  std::string folder_url() const;
  std::string copy_url() const;
  WebRequest with_session(const std::string& method, const std::string& url) const;
  void sign_in_answer(Runtime& rt, int64_t request, InstanceId requester, const WebAnswer& a,
                      bool after_mkcol);

  WebDownloads& web_;
  CloudAccount session_;  // the account being checked or signed in
  bool signed_in_ = false;
  int64_t pending_sign_in_ = 0;
  // A new number for each session: answers of an older one are dropped.
  int64_t session_number_ = 0;
  int64_t next_request_ = 1;
  std::string etag_;  // of the copy last seen on the server, "" for none
  int64_t etag_from_ = 0;
};
