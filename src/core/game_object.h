#pragma once
// The base of every game kind: an instance that can reach its game.

#include "core/game.h"
#include "platform/runtime/instance.h"

class GameObject : public Instance {
  GF_KIND(game_object, Instance)
  Game& game() const { return game_of(runtime()); }
};
