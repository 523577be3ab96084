#pragma once
// The game-wide variables, each under its own name.

#include "platform/runtime/fields.h"

struct Globals {
  double sound = 1;

  void describe(FieldSink& sink) const { sink.field("sound", sound); }
};
