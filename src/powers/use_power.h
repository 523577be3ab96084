#pragma once
class Game;
class parent_letter;

// Uses the equipped power on its marked target tile.
void use_power(Game& g, parent_letter& target, int power);
