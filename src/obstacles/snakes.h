#pragma once
// The snakes hidden under the board of a snake level: placing them, hitting
// their segments and showing them all once the level's missions are done.

#include <vector>

#include "platform/runtime/instance.h"

class Game;
class obj_snake;

// Hits the snake segment under a removed tile, if any.
void hit_snake_at(Game& g, double x, double y);
// The segment lying on a board cell, or nullptr.
obj_snake* snake_at(Game& g, int column, int row);

// Fills the level's snake list with snakes of these lengths, and hides them
// under the board.
void get_snakes(Game& g, const std::vector<int>& lengths, std::vector<InstanceId>& list);
void create_snakes(Game& g, const std::vector<InstanceId>& list);
// Shows every snake as found, at the start of the bonus count-down.
void mark_snakes_found(Game& g, const std::vector<InstanceId>& list);
