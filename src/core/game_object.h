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

  // Tab's focus ring stands only where this says yes: a button that a tap
  // would press now (not greyed out). Most kinds are not buttons.
  virtual bool focusable() const { return false; }
  // The ring has come to this instance: a row scrolled out of its list
  // brings itself into view.
  virtual void on_focus() {}
  // An open panel over the screen: while one is, the ring keeps to the
  // buttons drawn above it.
  virtual bool is_panel() const { return false; }
};
