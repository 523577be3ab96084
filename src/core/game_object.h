#pragma once
// The base of every game kind: an instance that can reach its game.

#include "core/game.h"
#include "platform/runtime/instance.h"

class GameObject : public Instance {
  GF_KIND(game_object, Instance)
  Game& game() const { return game_of(runtime()); }

  // The back key goes to one instance: the top-most (lowest depth) that
  // takes it now, so an open dialog answers it before the screen beneath.
  virtual bool takes_back_key() const { return false; }
  virtual void on_back() {}
};
