/*
 * Finds objects of the running game by type and acts on them through the Kit: buttons are tapped
 * where they stand, and waiting means stepping frames. LevelPlay uses these helpers to reach a
 * settled board, then swaps tiles and counts sounds and sprites in the recordings by exact name.
 */
#include "kit/level_fixture.h"

#include "levels/level_end_banner.h"

#include <algorithm>

obj_button_level* level_button(Kit& kit, int level) {
  for (auto* b : kit.all<obj_button_level>())
    if (b->level == level) return b;
  return nullptr;
}

obj_textbox* open_dialog(Kit& kit) {
  auto boxes = kit.all<obj_textbox>();
  return boxes.empty() ? nullptr : boxes.back();
}

namespace {
template <class T>
void tap_button(Kit& kit) {
  // With no such button nothing is tapped and no frame runs.
  if (auto* b = kit.find<T>()) kit.tap(b->x, b->y);
}
}  // namespace

void tap_ok(Kit& kit) { tap_button<obj_button_answer_ok>(kit); }
void tap_yes(Kit& kit) { tap_button<obj_button_answer_yes>(kit); }
void tap_no(Kit& kit) { tap_button<obj_button_answer_no>(kit); }
void tap_close(Kit& kit) { tap_button<obj_button_close>(kit); }

bool wait_for_dialog(Kit& kit, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (open_dialog(kit)) return true;
    kit.step();
  }
  // The loop looks before each step, so this last look catches a dialog that the final step
  // opened.
  return open_dialog(kit) != nullptr;
}

std::string wait_for_end_banner(Kit& kit, int frames) {
  for (int i = 0; i <= frames; ++i) {
    if (auto* banner = kit.find<obj_level_end_banner>()) return banner->title;
    kit.step();
  }
  return "(no banner)";
}

LevelPlay::LevelPlay(int level, uint64_t seed) : kit(play_options(seed, level)) {
  settle_board(kit);
  // Either sign of an open panel counts: a textbox object or a non-zero textbox field.
  if (open_dialog(kit) || g().textbox != 0) tap_close(kit);
  kit.step();
}

obj_booster* LevelPlay::place_booster(Cell cell, int type, int colour) {
  // The cell must hold a tile. Its position is read before destroy(), after which t is not to be
  // used.
  parent_letter* t = tile_at(kit, cell);
  double x = t->x, y = t->y;
  kit.rt().destroy(t, false);
  auto* b = kit.rt().create<obj_booster>(x, y);
  b->booster = type;
  b->letter_color = colour;
  return b;
}

size_t LevelPlay::plays(const std::string& sound) {
  const auto& p = kit.audio().plays();
  return std::count_if(p.begin(), p.end(), [&](const auto& s) { return s.name == sound; });
}

size_t LevelPlay::drawn(const std::string& sprite) {
  auto calls = kit.canvas().calls_of(DrawCall::Kind::sprite);
  return std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.name == sprite; });
}
