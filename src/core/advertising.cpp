#include "core/advertising.h"

#include "core/game.h"

namespace {
// The banner at the bottom centre of the display.
void place_banner(Game& game) {
  AdvertisingService& ads = *game.plat.adverts;
  ads.add_banner(game.ad_banner_id, 1);
  ads.move_banner((game.plat.device.display_width - ads.banner_width()) / 2,
                  game.plat.device.display_height - ads.banner_height());
}
}  // namespace

void advertising_setup(Game& game) {
  game.ads = game.config.edition.empty() ? GLYPHFALL_EDITION : game.config.edition;
  trace_call(game, "advertising_setup");
  if (game.ads != "ads") return;
  game.ad_banner_id = GLYPHFALL_AD_BANNER_UNIT;
  game.plat.adverts->initialise(GLYPHFALL_AD_INTERSTITIAL_UNIT);
  place_banner(game);
}
bool interstitial_ready(Game& game) { return false; }
void remove_banner(Game& game) {
  trace_call(game, "remove_banner");
  game.plat.adverts->remove_banner();
}
void advertising_scene_start(Game& game) {}
void start_date_check(Game& game) {
  trace_call(game, "start_date_check");
  if (game.flow.date_check) game.flow.date_check(game);
}
