#pragma once
// Keyboard focus: Tab and Shift+Tab move a ring over the buttons of the
// screen that can be pressed (over an open dialog's or panel's buttons while
// one is open), and Return presses the one in the ring as a tap would. A tap
// never moves or needs the ring.

#include "core/game_object.h"

constexpr double depth_focus_ring = -100000;  // above everything, and first to hear a key

class obj_focus_ring : public GameObject {
  GF_KIND(obj_focus_ring, GameObject)
  InstanceId focused = no_instance;

  void on_create() override;
  void on_scene_start() override { focused = no_instance; }
  bool on_key(const KeyPress& press) override;
  // Typing goes to the board: the ring steps aside, so Return sends the word.
  void on_text(const std::string& utf8) override { focused = no_instance; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

  // The instance in the ring, if it is still one the ring may stop at.
  GameObject* target() const;
};

// The buttons the ring visits, in reading order (top to bottom, then left to
// right, by where each was placed): while a dialog or panel is open, its own
// buttons and those drawn above it; else every visible focusable button.
std::vector<GameObject*> focus_order(Game& g);

// What a tap on the button does, without a pointer: its press, release and
// tap handlers and the routed press and tap events, in a tap's order.
void press_as_tap(Game& g, GameObject& button);
