#pragma once
// The word in progress above the board, and the popup that shows the points
// of each confirmed word rising as it fades.

#include "core/game_object.h"

// Typed letters reach the board through the word display, which shakes
// when a letter has no free tile, and refuses a word not in the word list.
class draw_word : public GameObject {
  GF_KIND(draw_word, GameObject)
  int shake = 0;        // frames of shaking left
  int refusal = 0;      // frames left of showing the refusal
  std::string refused;  // the word refused; changing it ends the refusal
  void on_create() override { depth = 200; }
  void on_text(const std::string& utf8) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  // Shakes and shows, for a moment, that this word is not in the word list.
  void refuse(const std::string& word);
};

constexpr int word_shake_frames = 12;
constexpr int word_refusal_frames = 45;

class draw_word_score : public GameObject {
  GF_KIND(draw_word_score, GameObject)
  int animation = 0;
  int64_t points = 0;
  int color_bonus = 0;
  int color_subimg = 0;
  int time_bonus = 0;
  int time = 0;
  int move_bonus = 0;
  int moves = 0;
  void on_create() override { depth = -300; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  // The popup's main text for the current word.
  std::string caption() const;
};
