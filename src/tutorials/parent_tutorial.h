#pragma once
// The frame every tutorial scene shares: a picture book over the current
// screen, turned with its next and back buttons. The pages themselves are
// drawn by draw_tutorial_page (tutorials/tutorial_pages.h).

#include <string>

#include "core/textbox.h"

class parent_tutorial : public parent_covering_panel {
  GF_KIND(parent_tutorial, parent_covering_panel)
  int tutorial = 0;  // its number, 0-20
  int page = 1;      // the page shown, from 1
  int pages = 1;     // its page count
  // The time and snake scenes' animation counter (time: 60 down to 57;
  // snakes: 0 up to 71); unused by the others.
  int counter = 0;
  InstanceId next_button = no_instance;
  InstanceId back_button = no_instance;

  // Kinds that set fields or grant something on opening do it after this.
  void on_create() override;
  void on_draw(Canvas& canvas) override;
  // Marks it seen and saves, then in a level asks for the level's next
  // tutorial, else shows the mission panel. Kinds that do more on closing
  // do it after this.
  void on_destroy() override;
  void describe(FieldSink& sink) const override;
};

// The frame's two buttons; each turns the pages of the scene that made it.
class parent_tutorial_button : public parent_tappable {
  GF_KIND(parent_tutorial_button, parent_tappable)
  InstanceId scene = no_instance;
  std::string button_title;
  int image = 0;  // of spr_textbox_button
  void on_create() override;
  void on_step() override { refresh(); }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

 protected:
  parent_tutorial* owner() const;
  // Title, image and visibility for the page shown.
  virtual void refresh() = 0;
};

// Next page; on the last page (titled OK) it closes the tutorial.
class obj_tutorial_button_next : public parent_tutorial_button {
  GF_KIND(obj_tutorial_button_next, parent_tutorial_button)
  void on_user_event(int event) override;
  // The back key closes the tutorial as its last page's OK does.
  bool takes_back_key() const override { return true; }
  void on_back() override;
  // Return turns the page as a tap does.
  bool on_key(const KeyPress& press) override;

 protected:
  void refresh() override;
};

// The page before; hidden on the first page.
class obj_tutorial_button_back : public parent_tutorial_button {
  GF_KIND(obj_tutorial_button_back, parent_tutorial_button)
  void on_user_event(int event) override;

 protected:
  void refresh() override;
};
