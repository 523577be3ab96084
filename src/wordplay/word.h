#pragma once
// The word in progress: rebuilding it from the selected tiles, dropping the
// selection, and confirming it against the dictionary.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/runtime/instance.h"

class Game;

// Characters, not bytes: Æ, Ø and Å count one each.
size_t word_length(const std::string& word);

// Rebuilds `word` from the stack (bottom first) and sets every letter tile's
// look: the top one pulses, other selected ones are dimmed.
void update_word(Game& g, const std::vector<InstanceId>& stack);
// The colour every letter of the word in progress shares, or -1 (letters of
// several colours, or no word).
int word_colour(const Game& g);
// Whether the word in progress would score double when confirmed now: one
// colour, in a level that gives the colour bonus.
bool word_scores_double(const Game& g);
// Drops the whole selection, letters and boosters alike.
void clear_word(Game& g);
// Scores and removes a known word; an unknown one is refused on the word
// display, with the warning sound. Called when the confirm button is released.
void confirm_word(Game& g);
