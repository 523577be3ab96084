#pragma once
#include "core/play_events.h"

class Game;

// Recomputes the medal counts, trophy points and no-power count from the
// per-level records.
void update_statistics(Game& game);
// Counts an accepted word: every word, a word of one colour, a word of ten
// letters or more.
void count_word_statistics(Game& game, const WordAccepted& word);
// Counts a key's use among the locks unlocked.
void count_key_statistics(Game& game, const KeyUsed& key);
// update_statistics as a listener of a level's end (a bonus level played to
// an empty board also counts as all or nothing), and of a level kept as
// played without powers.
void count_level_statistics(Game& game, const LevelEnded& ended);
void count_level_statistics(Game& game, const LevelPlayedWithoutPowers& level);
