#pragma once
// The way on from the last dialog of a numbered level's result: Retry plays
// the same level again, Next level the one after it when it is open. Either
// keeps what the dialog's OK would have kept (the best score, the no-power
// mark) before the level starts.

#include "core/textbox.h"

// Adds Retry, and for a passed level Next level when the next level is open,
// to the dialog just opened; its OK moves aside to make room.
void offer_level_exits(Game& g, bool passed);
// The level after the current one when the player may play it, else 0.
int next_open_level(Game& g);

class obj_button_retry : public parent_answer_button {
  GF_KIND(obj_button_retry, parent_answer_button)
  void on_user_event(int event) override;

 protected:
  std::string label() const override;
};

class obj_button_next_level : public parent_answer_button {
  GF_KIND(obj_button_next_level, parent_answer_button)
  void on_user_event(int event) override;

 protected:
  std::string label() const override;
  bool highlighted() const override { return true; }
};
