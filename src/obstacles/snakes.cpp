#include "obstacles/snakes.h"

#include "core/game.h"

void hit_snake_at(Game& g, double x, double y) {}

void get_snakes(Game& g, const std::vector<int>& lengths, std::vector<InstanceId>& list) {
  trace_call(g, "get_snakes");
}
void create_snakes(Game& g, const std::vector<InstanceId>& list) { trace_call(g, "create_snakes"); }

void mark_snakes_found(Game& g, const std::vector<InstanceId>& list) {}
