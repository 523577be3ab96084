/*
 * Runs the adverts through the controller's alarms. Setup places the banner and arms the poll,
 * which rearms itself in whatever scene is running; when a paused level comes back online, the
 * poll arms the banner timer, which places the banner again. The advert scene shows a ready
 * interstitial under a timer or is left at once, and every way out goes through
 * leave_advert_scene.
 */
#include "core/advertising.h"

#include <cstdlib>

#include "core/scene_names.h"
#include "core/buy_noads.h"
#include "core/game.h"
#include "core/global_controller.h"
#include "core/no_internet.h"
#include "core/textbox.h"

namespace {
// The banner at the bottom centre of the display.
void place_banner(Game& game) {
  // On a 1080 by 2020 display, a 640 by 100 banner lands at x 220, y 1920.
  AdvertisingService& ads = *game.plat.adverts;
  ads.add_banner(game.ad_banner_id, 1);
  ads.move_banner((game.plat.device.display_width - ads.banner_width()) / 2,
                  game.plat.device.display_height - ads.banner_height());
}

constexpr int poll_frames = 15;  // half a second
}  // namespace

std::string edition_of(const GameConfig& config) {
  return config.edition.empty() ? GLYPHFALL_EDITION : config.edition;
}

void size_display(Game& game) {
  DeviceInfo& device = game.plat.device;
  // A height already set is kept, so a second call cannot add the strip twice. The edition is read
  // from the config because game.ads is filled only by advertising_setup.
  if (device.display_height != 0) return;
  device.display_height = scene_height;
  if (edition_of(game.config) == "ads") device.display_height += game.plat.adverts->strip_height();
}

void advertising_setup(global_controller& c) {
  Game& game = c.game();
  game.ads = edition_of(game.config);
  trace_call(game, "advertising_setup");
  if (game.ads != "ads") return;
  game.ad_banner_id = GLYPHFALL_AD_BANNER_UNIT;
  game.plat.adverts->initialise(GLYPHFALL_AD_INTERSTITIAL_UNIT);
  place_banner(game);
  c.alarm[global_controller::timer_poll] = 1;
}

bool interstitial_ready(Game& game) { return game.plat.adverts->interstitial_ready(); }

void remove_banner(Game& game) {
  trace_call(game, "remove_banner");
  game.plat.adverts->remove_banner();
}

void advertising_scene_start(global_controller& c) {
  Game& g = c.game();
  const std::string& scene = g.rt.scene();
  // Cleared at every scene start, so that each visit to the advert scene can be left once.
  c.advert_left = false;
  // Loaded while the level runs, so that it can be ready when it ends.
  if (g.ads == "ads" && scene == room::level && !interstitial_ready(g))
    g.plat.adverts->load_interstitial();
  if (scene != room::advertisement) return;
  if (interstitial_ready(g)) {
    g.plat.adverts->show_interstitial();
    c.alarm[global_controller::timer_advert] = 60;
  } else {
    leave_advert_scene(c);
  }
}

void advertising_step(global_controller& c) {
  Game& g = c.game();
  if (g.rt.scene() != room::advertisement) return;
  // Sent away while the advert covered the game, the player comes back to
  // the game, not to the advert.
  if (g.plat.device.paused_since_last_frame || c.alarm[global_controller::timer_advert] < 0)
    leave_advert_scene(c);
}

void leave_advert_scene(global_controller& c) {
  Game& g = c.game();
  // The scene changes only at the end of the frame, so rt.scene() still names the advert scene
  // after the first call. The flag keeps a second call from creating another offer or starting
  // another date check.
  if (c.advert_left || g.rt.scene() != room::advertisement) return;
  c.advert_left = true;
  c.alarm[global_controller::timer_advert] = -1;
  if (g.ads == "ads" && store_link_named())
    g.rt.create<object_buy_noads>(0, 0);  // it places itself
  if (g.level_type != LevelType::free_mode) {
    start_date_check(g);
    g.rt.goto_scene(room::select);
  } else {
    g.rt.goto_scene(room::mode);
  }
}

void connectivity_poll(global_controller& c) {
  Game& g = c.game();
  if (g.ads != "ads") return;
  if (g.rt.scene() == room::level) {
    bool online = g.plat.device.online;
    // A dialog in the way waits: the pause comes once it has closed.
    if (!online && g.pause_no_internet == 0 && g.textbox == 0) {
      // Marks the pause as this poll's own, so that coming back online closes this dialog and not
      // one opened for another reason.
      g.pause_no_internet = 1;
      g.textbox = 1;
      g.rt.create<obj_no_internet>(540, 960);
    } else if (online && g.pause_no_internet == 1) {
      g.pause_no_internet = 0;
      textbox_close(g);
      c.alarm[global_controller::timer_banner] = 1;
    }
  }
  c.alarm[global_controller::timer_poll] = poll_frames;
}

void reshow_banner(global_controller& c) {
  Game& g = c.game();
  if (g.ads != "ads") return;
  g.plat.adverts->remove_banner();
  place_banner(g);
  c.alarm[global_controller::timer_poll] = 1;
}

void banner_follows_language(Game& game) {
  // A banner that is not shown stays that way; only one in place is replaced.
  if (game.ads != "ads" || !game.plat.adverts->banner_shown()) return;
  game.plat.adverts->remove_banner();
  place_banner(game);
}

void start_date_check(Game& game) {
  trace_call(game, "start_date_check");
  if (game.flow.date_check) game.flow.date_check(game);
}

std::string store_host() {
  // Set, even to nothing, the environment wins: an empty one names no host.
  const char* env = std::getenv("GLYPHFALL_STORE_HOST");
  // Trailing slashes go because the store path begins with one. A value of just "/" ends up empty
  // and so counts as no host.
  std::string host = env ? env : GLYPHFALL_STORE_HOST;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

bool store_link_named() { return !store_host().empty(); }

std::string ad_free_store_link() {
  return store_host() + "/store/apps/details?id=" + GLYPHFALL_FULL_PACKAGE;
}
