#pragma once
// The save map: every piece of the player's progress under its save key,
// built from the game-wide variables and loaded back into them.

#include <string>

#include "core/date_string.h"
#include "platform/files/key_value_map.h"

class Game;

// Keys to numbers (counts, flags and scores, all whole) or texts.
using SaveMap = KeyValueMap;

SaveMap save_build_map(Game& game);
// Replaces the reward and bingo-word records with the map's and sets every
// saved variable from its key, or to its default when the key is absent.
void load_from_map(Game& game, const SaveMap& map);
// The same, except that "Language" is not read: the device keeps its
// language (and the dictionary already loaded for it).
void load_from_map_no_lang(Game& game, const SaveMap& map);
// Gives every saved value that deleting the data does not keep its start
// value, by the rows of the saved values and records: no progress, rewards
// or achievements, a fresh draw of bingo words, the date of now.
void reset_saved_progress(Game& game);

// A saved number of the map as loading reads it: held to its row's bounds,
// its start value when absent (0 for a key that is no saved number). The
// online panel shows a copy's points by it.
double saved_number(const SaveMap& map, const std::string& key);

// The map's value for the key, or the default when the key is absent or
// holds the other type of value.
double map_find_value_default(const SaveMap& map, const std::string& key, double fallback);
std::string map_find_value_default(const SaveMap& map, const std::string& key,
                                   const std::string& fallback);
