#pragma once
// Scenes that play words wait for a dictionary still being read behind the
// frames (Game::dictionary_opening): the tap that asked for one is kept
// behind the loading dialog and acted on once the list is in.

#include <string>

class Game;

// Enters a scene that plays words: at once when the list is read; while it
// is still being read, the loading dialog shows and the scene follows once
// the list is in.
void goto_scene_with_dictionary(Game& game, const std::string& scene);
// What waited for the list goes on, once the open has ended: the scene a
// tap asked for; or, where the list of the player's language could not be
// read, the notice saying so, in its place.
void dictionary_open_ended(Game& game);
