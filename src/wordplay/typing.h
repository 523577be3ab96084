#pragma once
// Spelling from the keyboard: a typed letter presses a free tile that
// carries it, as a finger would.

#include <string>

class Game;
class parent_letter;

// The tile letter a typed character stands for ("A" ... "Z", and "Æ", "Ø",
// "Å" in Norwegian, either case); empty for a character the board never holds.
std::string tile_letter_for(const Game& g, char32_t typed);

// The tile a typed letter selects: a free tile with that letter (on the
// board, not selected, not under a lock or another tappable, not flying
// off), preferring the colour all the selected letters share, then the
// lowest row, then the leftmost column. Null when there is none.
parent_letter* tile_for_letter(Game& g, const std::string& letter);

// Presses the chosen tile for each letter of `utf8`; a letter without a free
// tile plays the warning and returns false (the caller shakes the word).
// Ignored while a dialog, a panel or the power menu is open.
bool type_letters(Game& g, const std::string& utf8);
