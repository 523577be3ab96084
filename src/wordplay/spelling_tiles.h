#pragma once
// Which of the board's tiles spell a word, as the colours of those tiles, so
// a word shown off the board looks as the player would have pressed it.

#include <string>
#include <vector>

#include "wordplay/best_word.h"

// The colour of one board tile for each letter of `word`, each tile used
// once; tiles of `preferred` colour first (the colour that doubles the word,
// or -1 for none). A letter no tile holds gets -1.
std::vector<int> spelling_colours(const std::vector<BoardLetter>& tiles, const std::string& word,
                                  int preferred);
