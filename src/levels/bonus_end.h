#pragma once
// When the bonus level is over: its 100 tiles have all come and either the
// board is empty or no word can be made from the tiles that are left.

#include <string>
#include <vector>

class Game;

class BonusEnd {
 public:
  // Checked once a frame while the bonus level runs.
  bool over(Game& g, int letters_created);
  // The board was emptied, every letter used.
  bool board_empty() const { return tiles_ == 0; }

 private:
  // The letters last looked at and what they allowed, so the dictionary is
  // searched again only after a word has taken tiles away.
  std::vector<std::string> letters_;
  bool stuck_ = false;
  int tiles_ = -1;
};
