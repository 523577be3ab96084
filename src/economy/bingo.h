#pragma once
class Game;

// Open bingo words per language: ten at the start, and a daily bonus adds
// one only while a language has fewer.
constexpr int max_bingo_words = 10;

// Fills each language's bingo list with ten words drawn with today's date.
void initialize_bingo(Game& game);

// Draws a new word of that language not already open, appends its record to
// bingo_list[lang] and renumbers the list (the daily bonus's new word).
void add_bingo_word(Game& game, int lang);

// The collection's answers: spend the letters of the chosen bingo word, or
// draw it afresh.
void confirm_bingo_word(Game& game);
void refresh_bingo_word(Game& game);
