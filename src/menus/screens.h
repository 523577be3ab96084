#pragma once
class Game;

// Registers the menu screens: settings, and plain screens (a title and a back
// button) for the places still to be built.
void register_menu_screens(Game& game);
