#pragma once
// Bonus-level tickets: the bonus level costs one.

class Game;

// The bonus level may start: the player holds a ticket.
bool has_ticket(const Game& g);
// Takes the ticket the bonus level costs; false, with nothing taken, when
// there is none, so the count never goes below 0.
bool spend_ticket(Game& g);
