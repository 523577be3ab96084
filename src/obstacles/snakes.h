#pragma once
class Game;

// Hits the snake segment under a removed tile, if any.
void hit_snake_at(Game& g, double x, double y);
