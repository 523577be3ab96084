#include "obstacles/snakes.h"

void hit_snake_at(Game& g, double x, double y) {}
