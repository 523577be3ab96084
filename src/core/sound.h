#pragma once
#include <string>

#include "core/game.h"

// Plays a sound while sound is on.
inline void play_sound(Game& g, const std::string& name, double pitch = 1, double gain = 1) {
  if (g.sound == 1) g.plat.audio->play(name, pitch, gain);
}
// Board sounds are skipped, not queued, while the same sound still plays.
inline void play_board_sound(Game& g, const std::string& name, double pitch = 1) {
  if (g.sound == 1 && !g.plat.audio->is_playing(name)) g.plat.audio->play(name, pitch);
}
