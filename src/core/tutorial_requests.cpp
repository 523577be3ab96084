/*
 * Forwards tutorial requests to the handlers held in game.flow; without a handler, none is due and
 * nothing replays.
 */
#include "core/tutorial_requests.h"

#include "core/game.h"

bool ask_for_tutorial(Game& game, int trigger_kind, int index) {
  return game.flow.tutorial_due && game.flow.tutorial_due(game, trigger_kind, index);
}

void replay_level_tutorials(Game& game, int level) {
  if (game.flow.replay_level_tutorials) game.flow.replay_level_tutorials(game, level);
}
