#pragma once
// The slow grey pulse of a marked tile or an equipped power: the level moves
// by `dir` each frame and turns at 64 and at 128.

inline void pulse_grey(double& value, double& dir) {
  value += dir;
  if (value < 64) {
    value = 64;
    dir = 5;
  } else if (value > 128) {
    value = 128;
    dir = -5;
  }
}
