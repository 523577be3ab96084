#pragma once
// The bingo words: each language's open words (records in bingo_list[lang]),
// drawn from its fixed list, and the letters in five colours that pay them.

#include <array>
#include <string>
#include <vector>

#include "platform/device/clock.h"

class Game;

// Open bingo words per language: ten at the start, and a daily bonus adds
// one only while a language has fewer.
constexpr int max_bingo_words = 10;
constexpr int bingo_colors = 5;

// The fixed list of a language (0 English, 1 Norwegian).
const std::vector<std::string>& bingo_array(int lang);

// How many times each letter A-Z occurs in the word.
std::array<int, 26> get_word_letter_array(const std::string& word);

// The share 0-1 of the word's letters that the colour's stock covers.
double inventory_has_bingo(const Game& game, const std::string& word, int color);

// A word of the language's list that no open record of that language holds;
// "" when every word of the list is open. The date does not change the draw.
std::string get_bingo_word(Game& game, int lang, const DateTime& date);

// Sets each record's pos to its index in the list.
void update_bingo_list(Game& game, int lang);

// Fills each language's bingo list with ten words drawn with today's date.
void initialize_bingo(Game& game);

// Draws a new word of that language not already open, appends its record to
// bingo_list[lang] and renumbers the list (the daily bonus's new word).
// Nothing happens once the language has max_bingo_words open.
void add_bingo_word(Game& game, int lang);

// After a load: a word that is not in its language's list, or that is open
// twice, is replaced by a fresh draw, so every open word can be completed.
void repair_bingo_list(Game& game, int lang);

// The collection's answers: spend the letters of the chosen bingo word, or
// draw it afresh.
void confirm_bingo_word(Game& game);
void refresh_bingo_word(Game& game);
