#pragma once
// The whole game put together: what a run is made of, handed to the core
// before it starts. Read it first: it leads to the start-up, the scenes, the
// persistent controller's jobs and the answers of every dialog.

class Game;

// Call once on a new game, before Game::start.
void compose_game(Game& game);
