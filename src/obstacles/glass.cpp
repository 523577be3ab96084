#include "obstacles/glass.h"

void break_glass_at(Game& g, double x, double y) {}
