#pragma once
// The best word a board held: the longest dictionary word its letter tiles
// can spell in one move (at most longest_playable_word letters), then the one
// scoring most by the game's rule (200 a letter when tiles of one colour
// spell it, else 100), then the first in the dictionary's order. The
// search reads the signatures the dictionary keeps beside its words,
// longest words first, and stops at the first length that has a word, so
// it never misses a longer one.

#include <string>
#include <vector>

#include "core/word_list.h"

class Game;

struct BoardLetter {
  std::string letter;  // one capital letter, UTF-8
  int colour = 0;      // 0-4
};

struct BestWord {
  std::string word;  // UTF-8; empty when no word of three letters or more fits
  int points = 0;
  int colour = -1;  // the colour whose tiles spell it, when that doubles it
};

// colour_bonus false scores every word 100 a letter (the bonus level's rule).
BestWord find_best_word(const Dictionary& dictionary, const std::vector<BoardLetter>& tiles,
                        bool colour_bonus);

// The letter tiles now on the board, in the current language's dictionary,
// by the current level type's rule.
std::vector<BoardLetter> board_letters(Game& g);
BestWord board_best_word(Game& g);
