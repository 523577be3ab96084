#pragma once
// The tutorial scenes, one kind per tutorial, with what each grants or marks
// when it opens or closes. Their pages are drawn by tutorials/tutorial_pages.

#include "tutorials/parent_tutorial.h"

// Whether tutorial `number` is a scene (not a message, not unused).
bool has_tutorial_scene(int number);
// Makes the scene of tutorial `number` at (x, y); nullptr when it has none.
parent_tutorial* make_tutorial_scene(Game& g, int number, double x, double y);

class obj_tutorial_basic : public parent_tutorial {
  GF_KIND(obj_tutorial_basic, parent_tutorial)
  void on_create() override;
  // Someone who has seen it needs no free-mode tutorial.
  void on_destroy() override;
};

class obj_tutorial_mission : public parent_tutorial {
  GF_KIND(obj_tutorial_mission, parent_tutorial)
  void on_create() override;
};

// Its clock picture counts 60, 59, 58, 57 and again, a step a second.
class obj_tutorial_time : public parent_tutorial {
  GF_KIND(obj_tutorial_time, parent_tutorial)
  void on_create() override;
  void on_alarm(int timer) override;
};

class obj_tutorial_booster_moves : public parent_tutorial {
  GF_KIND(obj_tutorial_booster_moves, parent_tutorial)
  void on_create() override;
};

// Unlocks the spray and gives two.
class obj_tutorial_power : public parent_tutorial {
  GF_KIND(obj_tutorial_power, parent_tutorial)
  void on_create() override;
};

class obj_tutorial_booster_time : public parent_tutorial {
  GF_KIND(obj_tutorial_booster_time, parent_tutorial)
  void on_create() override;
};

class obj_tutorial_booster_letter : public parent_tutorial {
  GF_KIND(obj_tutorial_booster_letter, parent_tutorial)
  void on_create() override;
};

// Counts as seen from the moment it opens; its hit marker animates with the
// counter, 0 to 71.
class obj_tutorial_snakes : public parent_tutorial {
  GF_KIND(obj_tutorial_snakes, parent_tutorial)
  void on_create() override;
  void on_step() override;
};

// Unlocks the radar and the apple and gives one of each.
class obj_tutorial_booster_radar : public parent_tutorial {
  GF_KIND(obj_tutorial_booster_radar, parent_tutorial)
  void on_create() override;
};

class obj_tutorial_glass : public parent_tutorial {
  GF_KIND(obj_tutorial_glass, parent_tutorial)
  void on_create() override;
};

class obj_tutorial_key_lock : public parent_tutorial {
  GF_KIND(obj_tutorial_key_lock, parent_tutorial)
  void on_create() override;
};

// Unlocks powers 0-7; on closing, the ticket that level select would have
// given on this visit.
class obj_tutorial_unlock_levels : public parent_tutorial {
  GF_KIND(obj_tutorial_unlock_levels, parent_tutorial)
  void on_create() override;
  void on_destroy() override;
};

class obj_tutorial_all_or_nothing : public parent_tutorial {
  GF_KIND(obj_tutorial_all_or_nothing, parent_tutorial)
  void on_create() override;
};

// Explains tickets too, so the first-ticket message is not needed after it.
class obj_tutorial_bingo : public parent_tutorial {
  GF_KIND(obj_tutorial_bingo, parent_tutorial)
  void on_create() override;
};

class obj_tutorial_skull : public parent_tutorial {
  GF_KIND(obj_tutorial_skull, parent_tutorial)
  void on_create() override;
};

class obj_tutorial_freemode : public parent_tutorial {
  GF_KIND(obj_tutorial_freemode, parent_tutorial)
  void on_create() override;
};
