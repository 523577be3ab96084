#pragma once
// A board tile pressed while a power is equipped: the first press marks the
// power's target with the tiles it will reach, the second uses the power on
// it.

#include "core/play_events.h"

void aim_power(Game& g, const TilePressedWithPower& press);
