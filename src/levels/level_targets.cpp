/*
 * Shows the medal scores of a numbered level in its dialog, with show_level_targets replacing any
 * earlier picture and the new one destroying itself once no obj_textbox is left.
 */
#include "levels/level_targets.h"

#include <array>
#include <string>

#include "levels/level_table.h"

namespace {
constexpr Color medal_colors[3] = {{205, 127, 50}, {192, 192, 192}, {255, 215, 0}};
// Between the dialog's text and its buttons.
constexpr double row_y = 970;
}  // namespace

// An index outside 0 to 2 gives bronze.
Color medal_color(int medal) { return medal_colors[medal >= 0 && medal < 3 ? medal : 0]; }

void show_level_targets(Game& g, int level) {
  for (auto* old : g.rt.all<obj_level_targets>()) g.rt.destroy(old);
  if (!level_row(level)) return;
  g.rt.create<obj_level_targets>(540, row_y)->level = level;
}

void obj_level_targets::on_step() {
  if (runtime().count<obj_textbox>() == 0) runtime().destroy(this);
}

void obj_level_targets::draw_in_dialog(Canvas& canvas) const {
  const LevelRow* row = level_row(level);
  if (!row) return;
  const std::array<int, 3> targets = {row->bronze, row->silver, row->gold};
  canvas.set_text(game().font_arial_30, colors::white, 1, HAlign::left);
  for (int m = 0; m < 3; ++m) {
    // With x at 540 the columns are centred on 320, 540 and 760.
    double cx = x - 220 + 220.0 * m;
    canvas.draw_sprite_ext("spr_trophy_60x60", m, cx - 50, y, 0.6, 0.6, 0, colors::white, 1);
    canvas.color = medal_color(m);
    canvas.draw_text(cx - 25, y + 2, std::to_string(targets[m]));
  }
  // Puts back the alignment and colour changed above, so later drawing doesn't inherit them.
  canvas.halign = HAlign::center;
  canvas.color = colors::white;
}

void obj_level_targets::describe(FieldSink& s) const { s.field("level", level); }
