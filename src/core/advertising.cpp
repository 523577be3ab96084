#include "core/advertising.h"

#include "core/game.h"

void advertising_setup(Game& game) {
  game.ads = game.config.edition.empty() ? GLYPHFALL_EDITION : game.config.edition;
  trace_call(game, "advertising_setup");
}
bool interstitial_ready(Game& game) { return false; }
void remove_banner(Game& game) { trace_call(game, "remove_banner"); }
void advertising_scene_start(Game& game) {}
void start_date_check(Game& game) {
  trace_call(game, "start_date_check");
  if (game.flow.date_check) game.flow.date_check(game);
}
