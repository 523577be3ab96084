#include "economy/shop.h"

#include "core/game.h"

void reopen_shop_panel(Game& game) { trace_call(game, "reopen_shop_panel"); }
