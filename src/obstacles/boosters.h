#pragma once
// Booster tiles taking effect: in a word of their colour, one by one.

#include "core/play_events.h"

class obj_booster;
class parent_level_play;

// Booster types, as stored in a booster tile's `booster` field.
constexpr int booster_time = 0;
constexpr int booster_moves = 1;
constexpr int booster_length = 2;
constexpr int booster_key = 3;
constexpr int booster_mystery_box = 4;
constexpr int booster_letter = 5;
constexpr int booster_skull = 6;

// Makes a selected booster take effect and leave the board (a letter booster
// becomes a letter tile instead); returns its booster type.
int activate_booster(Game& g, obj_booster& booster, parent_level_play& ctrl);
// The boosters of an accepted word's colour take effect (a word in one
// colour, outside the bonus level), and the score popup shows the time and
// moves they add.
void take_word_boosters(Game& g, const WordAccepted& word);
