#pragma once
class Game;
class ctrl_level;

// Sets a level up on its controller: type and theme, targets, limits,
// boosters, skulls, missions with their glass and snakes. A mode's own rules
// are added as the level's start is announced (LevelStarted).
void get_room_data(Game& g, int level, ctrl_level& ctrl);
