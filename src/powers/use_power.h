#pragma once
// Carrying out a chosen power on the board, the clock or the snakes.

class Game;
class parent_letter;

// Uses the equipped power on its marked target tile.
void use_power(Game& g, parent_letter& target, int power);
// Uses a power; the target is null for the powers that need no tile.
void use_power(Game& g, parent_letter* target, int power);
// Shows one hidden snake head for a moment.
void use_apple(Game& g);
// True while some snake segment is neither hit nor revealed.
bool can_use_radar(Game& g);
// True while some snake head is neither hit nor showing.
bool can_use_apple(Game& g);
