#pragma once
class Game;

// Reopens the shop's purchase panel with the last chosen item and colour.
void reopen_shop_panel(Game& game);
