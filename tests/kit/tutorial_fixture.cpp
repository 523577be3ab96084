/*
 * Builds the options for a tutorial run, marks tutorials as seen, and taps through those that
 * appear while collecting their numbers.
 */
#include "kit/tutorial_fixture.h"

KitOptions tutorial_options(const std::string& data_dir, const std::string& scene, int level) {
  KitOptions o;
  o.data_dir = data_dir;
  o.first_scene = scene;
  o.level = level;
  return o;
}

void mark_seen(Kit& kit, std::initializer_list<int> seen) {
  for (int t : seen) kit.game().tutorial[t] = 1;
}

parent_tutorial* shown_tutorial(Kit& kit) { return kit.find<parent_tutorial>(); }

void page_through(Kit& kit) {
  parent_tutorial* t = shown_tutorial(kit);
  if (!t) return;
  InstanceId id = t->id;
  // The tutorial is looked up by id on each pass because the tap on its last page can destroy it
  // and leave t dangling; ten taps are the limit.
  for (int page = 0; page < 10 && kit.rt().find(id); ++page) {
    auto* next = kit.find<obj_tutorial_button_next>();
    if (!next) return;
    kit.tap(next->x, next->y);
  }
}

std::vector<int> tutorials_played(Kit& kit) {
  std::vector<int> out;
  for (int i = 0; i < 25; ++i) {
    parent_tutorial* t = shown_tutorial(kit);
    if (!t) break;
    out.push_back(t->tutorial);
    page_through(kit);
    kit.step();
  }
  return out;
}
