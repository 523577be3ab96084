#pragma once
// The review after a level: a button on the result dialog opens a panel
// over it with the words played, each with its points, in a scrolling
// list; the best word the board held, as tiles; and what a tapped word
// means. Closing the panel leaves the dialog as it was.

#include <string>
#include <vector>

#include "core/textbox.h"
#include "levels/ctrl_level.h"
#include "ui/scroll_arrows.h"
#include "ui/swipe_area.h"

extern const ScrollList level_review_list;

// Adds the review button to the dialog just opened.
void offer_level_review(Game& g);

class obj_button_review : public parent_modal {
  GF_KIND(obj_button_review, parent_modal)
  void on_create() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
};

class obj_level_review : public parent_modal {
  GF_KIND(obj_level_review, parent_modal)
  std::vector<PlayedWord> words;  // confirmed in this level, in order
  PlayedWord best_word;           // the board's best when the review opened
  int best_colour = -1;           // its one colour, when that doubled it
  std::vector<int> best_colours;  // a colour a letter: the board tiles that spell it
  double current_scroll = 0, target_scroll = 0;
  std::string selected;    // the word whose definition shows
  std::string definition;  // its senses, or that it has none
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_tap(double px, double py) override;
  void on_back_key() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

  // Shows what a word means under the list.
  void select(const std::string& word);
  // The word of the list row at scene y, or -1.
  int row_at(double py) const;
};

class obj_button_review_close : public parent_modal {
  GF_KIND(obj_button_review_close, parent_modal)
  bool focusable() const override { return true; }
  void on_create() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
};

GF_SCROLL_ARROW(obj_review_scroll_up, level_review_list, ScrollArrow::row_up)
GF_SCROLL_ARROW(obj_review_scroll_down, level_review_list, ScrollArrow::row_down)
GF_SWIPE_AREA(obj_swipe_review, level_review_list)

// Opens the panel over the dialog, and closes it again.
void open_level_review(Game& g);
void close_level_review(Game& g);
