#pragma once
class Game;

// Fills each language's bingo list with ten words drawn with today's date.
void initialize_bingo(Game& game);
