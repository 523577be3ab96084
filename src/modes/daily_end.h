#pragma once
// The end of a daily board: the score, the words played (as their colours),
// the day's best word and the result line, with a Share button that hands
// the line on and a short confirmation. Closing it leads to mode select.

#include <string>

#include "core/textbox.h"
#include "modes/daily_result.h"

class obj_daily_end : public parent_modal {
  GF_KIND(obj_daily_end, parent_modal)
  DailyResult result;
  std::string line;       // the result line, as shared
  std::string best_word;  // the best word of the day's first fill
  int counted = 0;        // 1: the day's counted result; 0: practice or a replay
  std::string confirmation;
  int confirmation_frames = 0;
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  // Hands the line on, and says how.
  void share();
};

class obj_button_daily_share : public parent_answer_button {
  GF_KIND(obj_button_daily_share, parent_answer_button)
  void on_user_event(int event) override;

 protected:
  std::string label() const override { return game().TXT_SHARE; }
};

// Makes the panel and its two buttons for the board just ended.
obj_daily_end* open_daily_end(Game& g, const DailyResult& result, const std::string& best_word,
                              bool counted);
