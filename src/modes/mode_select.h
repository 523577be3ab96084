#pragma once
// Mode select: the main game (through level select), free mode, junior mode
// and the bonus level, as a list of four entries.

#include <string>

#include "levels/level_select.h"
#include "ui/scroll_arrows.h"

class ctrl_mode : public GameObject {
  GF_KIND(ctrl_mode, GameObject)
  double current_scroll = 0, target_scroll = 0;
  void on_create() override;
  void on_scene_start() override { current_scroll = target_scroll = 0; }
  void on_step() override;
  void describe(FieldSink& sink) const override;
};

// What every entry shares: its row, its caption and its look.
struct mode_entry_fields {
  int pos = 0;
  std::string button_title;
};

class obj_button_mode_main_game : public parent_tappable, public mode_entry_fields {
  GF_KIND(obj_button_mode_main_game, parent_tappable)
  void on_create() override;
  void on_step() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// The three modes open the level dialog of their level.
class parent_button_mode : public parent_button_level, public mode_entry_fields {
  GF_KIND(parent_button_mode, parent_button_level)
  void on_create() override;
  void on_step() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

 protected:
  virtual int level() const = 0;
  virtual const std::string& title() const = 0;
  virtual int icon() const = 0;
};

class obj_button_mode_free : public parent_button_mode {
  GF_KIND(obj_button_mode_free, parent_button_mode)

 protected:
  int level() const override { return -2; }
  const std::string& title() const override { return game().TXT_FREE_MODE; }
  int icon() const override { return 6; }
};

class obj_button_mode_junior : public parent_button_mode {
  GF_KIND(obj_button_mode_junior, parent_button_mode)

 protected:
  int level() const override { return -3; }
  const std::string& title() const override { return game().TXT_JUNIOR; }
  int icon() const override { return 7; }
};

class obj_button_mode_bonus : public parent_button_mode {
  GF_KIND(obj_button_mode_bonus, parent_button_mode)
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;

 protected:
  int level() const override { return -1; }
  const std::string& title() const override { return game().TXT_BONUS_LEVEL; }
  int icon() const override { return 5; }
};

// The daily puzzle: today's board once, counted; after that (or with the
// clock set back) the past days' boards for practice.
class obj_button_mode_daily : public parent_button_mode {
  GF_KIND(obj_button_mode_daily, parent_button_mode)
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;

 protected:
  int level() const override { return daily_level; }
  const std::string& title() const override { return game().TXT_DAILY; }
  int icon() const override { return 0; }
};

extern const ScrollList mode_list;
GF_SCROLL_ARROW(obj_mode_scroll_up, mode_list, ScrollArrow::row_up)
GF_SCROLL_ARROW(obj_mode_scroll_down, mode_list, ScrollArrow::row_down)

void build_room_mode(Runtime& rt);
