#pragma once
class Game;

// Makes the fireworks particle system on the first call; later calls only
// remove every live particle.
void init_particles(Game& game);
void release_particles(Game& game);
