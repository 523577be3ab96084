/*
 * Connects the game to its online service: it picks the account, starts sign-ins, uploads and
 * syncs, and turns the answers into panel states. Requests carry the global controller's id, and
 * the numbers of cloud requests are kept in that controller; online_result compares an answer with
 * those numbers and hands it on. waiting_panel then checks that the open panel still waits for
 * that kind of answer. A finished upload starts a sync, so that the panel can show the copy the
 * service now holds.
 */
#include "persistence/online.h"

#include <cstdio>
#include <cstdlib>

#include "core/scene_names.h"
#include "core/game.h"
#include "core/global_controller.h"
#include "core/sound.h"
#include "persistence/online_panel.h"
#include "persistence/save_map.h"
#include "persistence/sign_in_screen.h"
#include "platform/files/map_text.h"
#include "platform/files/secure_file.h"

namespace {
InstanceId controller_id(Game& g) {
  auto* c = g.rt.first<global_controller>();
  return c ? c->id : no_instance;
}

// An empty variable counts as unset, so it cannot make up part of an account.
const char* variable(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

void start_with(Game& g, const CloudAccount& account) {
  g.plat.online.sign_in(g.rt, account, controller_id(g));
}
}  // namespace

std::optional<CloudAccount> environment_cloud_account() {
  const char* url = variable(cloud_url_variable);
  const char* user = variable(cloud_user_variable);
  const char* password = variable(cloud_password_variable);
  if (!url || !user || !password) return std::nullopt;
  return CloudAccount{url, user, password};
}

std::optional<CloudAccount> stored_cloud_account(Game& g) {
  KeyValueMap m;
  std::string error;
  // A missing file simply means that no account is kept and stays silent; other failures are
  // logged, but the caller gets no account in both cases.
  switch (read_secure_map(g.plat.files, cloud_account_file, &m, &error)) {
    case SecureRead::ok:
      break;
    case SecureRead::missing:
      return std::nullopt;
    default:
      std::fprintf(stderr, "glyphfall: %s not read: %s\n", cloud_account_file, error.c_str());
      return std::nullopt;
  }
  return CloudAccount{map_find_value_default(m, "Server", std::string()),
                      map_find_value_default(m, "User", std::string()),
                      map_find_value_default(m, "Password", std::string())};
}

bool store_cloud_account(Game& g, const CloudAccount& a, std::string* error) {
  KeyValueMap m;
  m.set("Server", a.url);
  m.set("User", a.user);
  // Without a password the key is left out, and stored_cloud_account reads it back as an empty
  // string.
  if (!a.password.empty()) m.set("Password", a.password);
  return write_secure_map(g.plat.files, cloud_account_file, m, error);
}

bool signed_in(Game& g) { return g.plat.online.signed_in(); }

void start_sign_in(Game& g, bool ask) {
  trace_call(g, "start_sign_in");
  // The environment's account wins even when the player tapped, so no screen opens then.
  if (auto env = environment_cloud_account()) return start_with(g, *env);
  CloudAccount stored = stored_cloud_account(g).value_or(CloudAccount{});
  if (ask) return open_sign_in_screen(g, stored);
  if (stored.complete()) start_with(g, stored);
}

void sign_in_with(Game& g, const CloudAccount& account) { start_with(g, account); }

void sign_out(Game& g) {
  g.plat.online.sign_out();
  // The session ends first, whatever happens to the file; the account is then written back without
  // its password, so that the address and name can still fill the sign-in screen.
  std::optional<CloudAccount> kept = stored_cloud_account(g);
  if (!kept || kept->password.empty()) return;
  kept->password.clear();
  std::string error;
  if (!store_cloud_account(g, *kept, &error))
    std::fprintf(stderr, "glyphfall: the cloud password could not be forgotten: %s\n",
                 error.c_str());
}

void forget_cloud_account(Game& g) {
  g.plat.online.sign_out();
  // The existence test keeps an absent file from being reported as a failed removal.
  if (g.plat.files.exists(cloud_account_file) && !g.plat.files.remove(cloud_account_file))
    std::fprintf(stderr, "glyphfall: %s could not be removed\n", cloud_account_file);
}

void cloud_save(Game& g) {
  trace_call(g, "cloud_save");
  std::string text = map_to_text(save_build_map(g));
  int64_t request = g.plat.online.save_string(g.rt, text, "", controller_id(g));
  // A later save overwrites the number, so the answer to an earlier one no longer matches in
  // online_result.
  if (auto* c = g.rt.first<global_controller>()) c->save_check_string = request;
  std::fprintf(stderr, "glyphfall: save_check_string = %lld\n", static_cast<long long>(request));
}

void cloud_sync(Game& g) {
  trace_call(g, "cloud_sync");
  int64_t request = g.plat.online.synchronise(g.rt, controller_id(g));
  if (auto* c = g.rt.first<global_controller>()) c->cloud_check_string = request;
  std::fprintf(stderr, "glyphfall: cloud_check_string = %lld\n", static_cast<long long>(request));
}

namespace {
// The panel's reason for a failed sync or upload.
int problem_of(int status) {
  switch (status) {
    case cloud_conflict:
      return problem_conflict;
    case cloud_wrong_password:
      return problem_wrong_password;
    case cloud_refused:
      return problem_refused;
    case cloud_too_slow:
      return problem_too_slow;
    case cloud_too_large:
      return problem_not_ours;
    default:
      return problem_no_connection;
  }
}

// The one open panel, when it waits for the answer of that kind.
obj_online_splash* waiting_panel(Game& g, bool for_sync) {
  auto panels = g.rt.all<obj_online_splash>();
  if (panels.size() != 1) return nullptr;
  obj_online_splash* p = panels[0];
  bool waits = for_sync ? p->info == panel_fetch_for_download ||
                              p->info == panel_fetch_for_upload || p->info == panel_refreshing
                        : p->info == panel_uploading;
  return waits ? p : nullptr;
}

void sync_result(Game& g, int status, const std::string& body) {
  // Without a waiting panel, because it was closed or has moved on to another state, the answer is
  // dropped, failures included.
  obj_online_splash* p = waiting_panel(g, true);
  if (status != cloud_loaded) {
    if (p) p->fail(problem_of(status), body);
    return;
  }
  if (!p) return;
  // A copy that is not a save map is shown as such and cannot be
  // downloaded; nothing on the device changes.
  SaveMap cloud;
  int kind = cloud_copy_none;
  std::string error;
  if (body.empty()) {
    // No copy yet.
  } else if (map_from_text(body, &cloud, &error)) {
    kind = cloud_copy_usable;
  } else {
    kind = cloud_copy_not_ours;
    std::fprintf(stderr, "glyphfall: the cloud copy is not a save (%s); it is left alone\n",
                 error.c_str());
  }
  // offer_copy decides by the cloud_copy set here, so the copies must be taken first: a fetch for
  // an upload that finds no copy goes straight to uploading.
  p->take_copies(save_build_map(g), cloud, kind);
  if (p->info == panel_fetch_for_download)
    offer_copy(g, panel_download_offer);
  else if (p->info == panel_fetch_for_upload)
    offer_copy(g, panel_upload_offer);
  else
    p->info = panel_overview;
}

void save_result(Game& g, int status, const std::string& body) {
  obj_online_splash* p = waiting_panel(g, false);
  if (!p) return;
  if (status != cloud_saved) return p->fail(problem_of(status), body);
  // waiting_panel accepts the answer to the new sync only in a fetching or refreshing state, so
  // the panel leaves panel_uploading here.
  p->info = panel_refreshing;
  play_sound(g, "sound_confirmation_positive");
  cloud_sync(g);
}

void sign_in_answer(Game& g, int status, const std::string& body) {
  auto* screen = g.rt.first<obj_sign_in_screen>();
  if (status != sign_in_ok) {
    if (screen) screen->show_refusal(status, body);
    return;
  }
  const OnlineService& s = g.plat.online;
  std::fprintf(stderr, "glyphfall: %s - %s@%s\n", s.player_name().c_str(), s.player_name().c_str(),
               s.server().c_str());
  // An automatic sign-in opens no screen, so both the screen and the panel may be absent here.
  if (screen) screen->accepted();
  if (online_panel(g)) play_sound(g, "sound_confirmation_positive");
}
}  // namespace

void online_result(Game& g, int64_t request, const std::string& kind, int status,
                   const std::string& body) {
  // Sign-in answers are routed by kind alone; cloud answers must also match a number kept in the
  // controller.
  if (kind == sign_in_result) return sign_in_answer(g, status, body);
  if (kind != cloud_result) return;
  auto* c = g.rt.first<global_controller>();
  if (!c) return;
  // Only the newest sync and the newest save count.
  if (request == c->cloud_check_string)
    sync_result(g, status, body);
  else if (request == c->save_check_string)
    save_result(g, status, body);
}

void sign_in_when_asked(Game& g) {
  const std::string& scene = g.rt.scene();
  // Calling without `ask` keeps the sign-in screen closed; the last two tests prevent a second
  // sign-in when one is done or under way.
  if (g.auto_login == 1 && (scene == room::menu || scene == room::level || scene == room::select) &&
      !signed_in(g) && !g.plat.online.signing_in())
    start_sign_in(g);
}
