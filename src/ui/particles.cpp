#include "ui/particles.h"

#include "core/game.h"

void init_particles(Game& game) { trace_call(game, "init_particles"); }
void release_particles(Game& game) { trace_call(game, "release_particles"); }
