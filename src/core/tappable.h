#pragma once
// The common ancestor of every kind that answers the routed tap event (user
// event 0) or press event (user event 1).

#include "core/game_object.h"

constexpr int tap_event = 0;
constexpr int press_event = 1;

class parent_tappable : public GameObject {
  GF_KIND(parent_tappable, GameObject)
  // Buttons take the focus ring; tiles, panels and the other surfaces that
  // only take presses say no.
  bool focusable() const override { return true; }
};

// The instance of `kind` (or a child) whose area holds (x, y) and whose depth
// is lowest; the first found wins a tie. Leaves no instance deactivated.
Instance* top_instance_position(Runtime& rt, double x, double y, const KindInfo& kind);

// The instance the back key is for now: of those that take it, the lowest
// depth; the first created wins a tie. None when no instance takes it.
GameObject* back_key_taker(Runtime& rt);
