#pragma once
// Sign-in to the online games service (our own small stand-in).
class Game;

bool signed_in(Game& game);
void start_sign_in(Game& game);
