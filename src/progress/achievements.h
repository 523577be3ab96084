#pragma once
// The sixteen achievements: their records, the four operations that raise
// their stars from the lifetime statistics, and their texts.

#include <string>

#include "core/play_events.h"

class Game;

// Creates the sixteen achievement records.
void init_achievements(Game& game);
// Each re-reads the statistics of its own achievements and raises their stars:
// gold medals by level type; words made, long and one-colour words; locks
// and bingo words; levels without powers and cleared bonus levels.
void update_achievements_stats(Game& game);
void update_achievements_word(Game& game);
// update_achievements_word as a listener of accepted words.
void check_word_achievements(Game& game, const WordAccepted& word);
// update_achievements_other as a listener of opened locks.
void check_key_achievements(Game& game, const KeyUsed& key);
void update_achievements_other(Game& game);
void update_achievements_level(Game& game);
// The medal achievements, then the level ones, as a listener of a level's
// end and of a level kept as played without powers (after the statistics
// they read are counted).
void check_level_achievements(Game& game, const LevelEnded& ended);
void check_level_achievements(Game& game, const LevelPlayedWithoutPowers& level);

// The title and description of achievement `pos`; "TXT_MISSING_TEXT" for a
// position outside the table.
std::string get_ach_title(Game& game, int pos);
std::string get_ach_desc(Game& game, int pos);
