/*
 * Checks the ticket count in Game and takes one when a bonus level starts.
 */
#include "modes/tickets.h"

#include "core/game.h"

bool has_ticket(const Game& g) { return g.tickets >= 1; }

void spend_bonus_ticket(Game& g, const LevelStarted& started) {
  if (started.type == LevelType::bonus) spend_ticket(g);
}

bool spend_ticket(Game& g) {
  if (!has_ticket(g)) return false;
  --g.tickets;
  return true;
}
