#pragma once
// Helpers for tutorial scenarios: a run started on a screen or in a level
// with chosen tutorials already seen, and the tutorials it then shows, paged
// through with their next buttons as a player would.

#include <initializer_list>
#include <string>
#include <vector>

#include "kit/level_fixture.h"
#include "tutorials/tutorial_scenes.h"

// A run on `scene` (room_level: in `level`) on the files of `data_dir`
// (empty: a fresh folder), with the tutorials as its save has them.
KitOptions tutorial_options(const std::string& data_dir, const std::string& scene, int level = 0);
// Marks tutorials seen; before the run's first frame, as if seen earlier.
void mark_seen(Kit& kit, std::initializer_list<int> seen);

// The tutorial scene shown, or nullptr.
parent_tutorial* shown_tutorial(Kit& kit);
// Taps the shown tutorial's next button on every page, closing it.
void page_through(Kit& kit);
// The numbers of the tutorials shown one after another, each paged through
// (at most 25).
std::vector<int> tutorials_played(Kit& kit);
