#pragma once
// The medal targets of a numbered level in its dialog on level select: the
// bronze, silver and gold trophies, each with the score it needs.

#include "core/textbox.h"

class obj_level_targets : public parent_dialog_picture {
  GF_KIND(obj_level_targets, parent_dialog_picture)
  int level = 0;
  // It lives as long as its dialog.
  void on_step() override;
  void draw_in_dialog(Canvas& canvas) const override;
  void describe(FieldSink& sink) const override;
};

// Shows the targets of `level` in the dialog about to open; nothing for a
// level without targets (the modes).
void show_level_targets(Game& g, int level);
// The trophy colours, bronze, silver and gold.
Color medal_color(int medal);
