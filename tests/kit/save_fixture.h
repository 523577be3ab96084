#pragma once
// Helpers for save scenarios: a folder that outlives several games, progress
// with every saved value away from its default, records made the way the
// game makes them, and an environment variable set for one test.

#include <optional>
#include <string>

#include "core/game.h"

// A temporary folder, removed with everything in it at the end of the scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Sets an environment variable (or unsets it, for nullopt) until the end of
// the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Appends an open bingo word of language `lang` as the bingo records are.
void add_bingo_word(Game& game, int lang, const std::string& word);
// Gives every saved variable and record a value other than its default: two
// rewards per type, a few bingo words per language, every achievement
// earned. Needs the achievement records to exist.
void set_every_saved_value(Game& game);
