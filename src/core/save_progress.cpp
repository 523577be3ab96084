#include "core/save_progress.h"

#include "core/game.h"

void save_progress(Game& game) {
  // The save itself holds back while a batch is open (it is also called
  // straight, from the save's own screens).
  if (game.flow.save) game.flow.save(game);
}

SaveBatch::SaveBatch(Game& game) : game_(game) { ++game_.saves_held; }

SaveBatch::~SaveBatch() {
  if (--game_.saves_held > 0 || !game_.save_held_back) return;
  game_.save_held_back = false;
  save_progress(game_);
}
