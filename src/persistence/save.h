#pragma once
class Game;

// The save file in the game's file area.
constexpr const char* save_file_name = "save.dat";

// Loads "save.dat" into the game-wide variables (on a first run, picks the
// language from the device), then saves. A save.dat that cannot be read is
// kept aside under a new name, never overwritten, and the game starts from
// the defaults.
void secure_load(Game& game);
// Writes the whole save map to "save.dat", replacing the old file atomically.
void secure_save(Game& game);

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
