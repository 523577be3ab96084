#pragma once
// Keeping the player's progress. The parts of the game that change what is
// kept ask for a save here; how it is kept (persistence/save.h) is wired
// from game/compose.cpp as GameFlow::save, so they need not know it.

class Game;

// Saves now, or when the outermost open batch ends.
void save_progress(Game& game);
// save_progress as a play event's listener: one save keeps what the
// listeners before it changed.
template <class Event>
void save_after(Game& game, const Event&) {
  save_progress(game);
}

// Holds the game's saves while it lives: a change made of steps that each
// save (a new day's date, streak and bonus box) reaches the disk as one save
// when the outermost batch ends, so a kill never keeps half of it.
class SaveBatch {
 public:
  explicit SaveBatch(Game& game);
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  Game& game_;
};
