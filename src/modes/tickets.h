#pragma once
// Bonus-level tickets: the bonus level costs one.

#include "core/play_events.h"

class Game;

// The bonus level may start: the player holds a ticket.
bool has_ticket(const Game& g);
// As a listener of a level's start: the bonus level takes its ticket.
void spend_bonus_ticket(Game& g, const LevelStarted& started);
// Takes the ticket the bonus level costs; false, with nothing taken, when
// there is none, so the count never goes below 0.
bool spend_ticket(Game& g);
