/*
 * Passes a spent tile's position to the glass and the snakes.
 */
#include "obstacles/spent_tile.h"

#include "obstacles/glass.h"
#include "obstacles/snakes.h"

void clear_under_spent_tile(Game& g, const TileSpent& spent) {
  break_glass_at(g, spent.x, spent.y);
  hit_snake_at(g, spent.x, spent.y);
}
