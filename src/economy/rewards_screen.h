#pragma once
// The rewards screen: the unopened boxes as a grid of up to eight tiles, the
// opening dialog with its Collect button, and the collect-all sequence that
// opens the boxes one after another with Next and Close.

#include <string>

#include "core/textbox.h"

// The opening dialog's backdrop and title; closing the dialog removes it.
class obj_reward_splash : public parent_modal {
  GF_KIND(obj_reward_splash, parent_modal)
  int type = 0;
  void on_create() override { depth = depth_dialog; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// One place of the grid; it shows the reward whose pos is its slot.
class obj_reward_tile : public parent_tappable {
  GF_KIND(obj_reward_tile, parent_tappable)
  int slot = 0;
  void on_create() override { mask = {-60, -60, 60, 60}; }
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// Opens every box in turn; it holds the sequence's state.
class obj_button_collect_all : public parent_tappable {
  GF_KIND(obj_button_collect_all, parent_tappable)
  int running = 0;
  int total = 0;
  int progress = 0;
  void on_create() override { mask = {-360, -60, 360, 60}; }
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

class obj_reward_collect : public parent_answer_button {
  GF_KIND(obj_reward_collect, parent_answer_button)
  void on_user_event(int event) override;

 protected:
  std::string label() const override { return game().TXT_COLLECT; }
  bool highlighted() const override { return true; }
};

class obj_reward_collect_next : public parent_answer_button {
  GF_KIND(obj_reward_collect_next, parent_answer_button)
  void on_user_event(int event) override;

 protected:
  std::string label() const override;
  bool highlighted() const override { return true; }
};

class obj_reward_collect_close : public parent_answer_button {
  GF_KIND(obj_reward_collect_close, parent_answer_button)
  void on_user_event(int event) override;

 protected:
  std::string label() const override { return game().TXT_CLOSE; }
};

void build_room_rewards(Runtime& rt);
