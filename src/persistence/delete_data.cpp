#include "persistence/delete_data.h"

#include "core/game.h"
#include "persistence/online.h"
#include "persistence/save.h"
#include "persistence/save_map.h"

void delete_data(Game& g) {
  trace_call(g, "delete_data");
  // The settings-style save of older builds, and the cloud account: the
  // player's data includes where and as whom it was kept.
  if (g.plat.files.exists("savedata.ini")) g.plat.files.remove("savedata.ini");
  forget_cloud_account(g);

  // Every saved value that is not a setting, by its row (core/saved_values.h
  // and the save's records); the settings and the language stay.
  reset_saved_progress(g);

  // What the game counts from them, and where the level list stood.
  g.bronze_medals = g.silver_medals = g.gold_medals = 0;
  g.level_select = 0;
  g.target_scroll = g.current_scroll = 0;

  // Saved at once: the dialog that follows says the data is gone, and a kill
  // after it must not bring the progress back.
  secure_save(g);
}
