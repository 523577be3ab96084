#pragma once
// The daily puzzle's history panel: the current and longest streak, the last
// 30 days as a calendar coloured by medal and the last 14 scores as bars,
// over the screen it opens from. Its close button (and the back key) shuts it.
// A day of the calendar, tapped, plays that day's board: a past day's as
// practice, today's by today's rule (modes/daily_start.h).

#include "core/tappable.h"
#include "modes/history_view.h"
#include "ui/panel_close_button.h"

class obj_daily_history : public GameObject {
  GF_KIND(obj_daily_history, GameObject)
  HistoryShown shown;
  void on_create() override;
  bool is_panel() const override { return true; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// The tappable face of one calendar day (the panel draws it).
class obj_daily_history_day : public parent_tappable {
  GF_KIND(obj_daily_history_day, parent_tappable)
  int day = 0;  // days since 1970-01-01
  void on_create() override;
  void on_user_event(int event) override;
  void describe(FieldSink& sink) const override;
};

class obj_daily_history_close : public parent_panel_close {
  GF_KIND(obj_daily_history_close, parent_panel_close)

 protected:
  void close() override;
};

// The player's daily history as the save holds it, up to today.
HistoryView saved_daily_history(const Game& g);
// Opens the panel on these values (nothing while a dialog or panel is open).
void open_daily_history(Game& g, const HistoryView& view);
// Opens it on the saved history.
void open_daily_history(Game& g);
void close_daily_history(Game& g);
