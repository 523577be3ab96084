/*
 * Enters a scene at once, or parks its name behind a loading dialog and picks it up again when the
 * dictionary open ends.
 */
#include "core/dictionary_wait.h"

#include "core/game.h"
#include "core/textbox.h"

void goto_scene_with_dictionary(Game& g, const std::string& scene) {
  if (!g.dictionary_opening) {
    g.rt.goto_scene(scene);
    return;
  }
  g.scene_after_dictionary = scene;
  // What the answered dialog showed (a level's targets) goes with it.
  for (auto* picture : g.rt.all<parent_dialog_picture>()) g.rt.destroy(picture);
  textbox_open(g, g.TXT_LOADING, textbox_progress, g.TXT_DESC_LOADING);
}

void dictionary_open_ended(Game& g) {
  if (g.scene_after_dictionary.empty()) {
    show_start_up_notice(g);
    return;
  }
  textbox_close(g);
  // A notice wins over the parked scene, whose name is dropped so that a later call cannot enter
  // it.
  if (!g.start_up_notice.title.empty()) {
    g.scene_after_dictionary.clear();
    show_start_up_notice(g);
    return;
  }
  g.rt.goto_scene(g.scene_after_dictionary);
  g.scene_after_dictionary.clear();
}
