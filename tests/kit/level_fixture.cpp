#include "kit/level_fixture.h"

obj_textbox* open_dialog(Kit& kit) {
  auto boxes = kit.all<obj_textbox>();
  return boxes.empty() ? nullptr : boxes.back();
}

namespace {
template <class T>
void tap_button(Kit& kit) {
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
  return open_dialog(kit) != nullptr;
}
