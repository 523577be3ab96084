#pragma once
// The notices that tell the player how saving stands: when a save first
// fails (a full or read-only folder) and when saving works again, and when
// this run plays without saving at all (the save files belong to another
// user, there is no folder to keep them in, or the browser could not read
// all that it kept). Each is a toast at the foot
// of the screen, in the player's language of the moment.

#include "progress/achievement_toast.h"

class Game;

enum class SaveNotice {
  failing,        // a save failed; progress is not kept until one works
  working_again,  // a save worked after failing ones
  not_allowed,    // the save files cannot be opened by this user
  no_folder,      // there is no folder for the game's files
  not_read,       // the kept files could not all be read (in the browser):
                  // the run plays with what it read and keeps nothing
};

class obj_save_notice : public obj_achievement_toast {
  GF_KIND(obj_save_notice, obj_achievement_toast)
  SaveNotice notice = SaveNotice::failing;

  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& s) const override;
};

void show_save_notice(Game& game, SaveNotice notice);
