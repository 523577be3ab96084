#pragma once
class Game;
class obj_booster;
class ctrl_level;

// Makes a selected booster take effect and leave the board; returns its
// booster type.
int activate_booster(Game& g, obj_booster& booster, ctrl_level& ctrl);
