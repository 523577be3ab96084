#pragma once
// Looking words up: the game's comparison of texts and the exact search of
// the sorted word list.

#include <string_view>

#include "core/word_list.h"

// The game's comparison: 0 when equal; otherwise the difference of the
// character codes at the first position where they differ (a's minus b's);
// when one is the beginning of the other, -1 if a is the shorter, 1 if b is.
int game_strcmp(std::string_view a, std::string_view b);  // one byte per character
int game_strcmp_utf8(std::string_view a, std::string_view b);

// 1 when the dictionary holds exactly this (UTF-8) word, else 0.
int search_strings_binary(const Dictionary& dictionary, std::string_view word);
