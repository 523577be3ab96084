#include "modes/tickets.h"

#include "core/game.h"

bool has_ticket(const Game& g) { return g.tickets >= 1; }

bool spend_ticket(Game& g) {
  if (!has_ticket(g)) return false;
  --g.tickets;
  return true;
}
