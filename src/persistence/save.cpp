#include "persistence/save.h"

#include <cstdio>

#include "core/game.h"
#include "persistence/save_map.h"
#include "persistence/save_notice.h"
#include "platform/files/file_sync.h"
#include "platform/files/secure_file.h"

namespace {
// Norwegian device languages: Bokmål, Nynorsk and plain Norwegian.
bool norwegian_device(const std::string& lang) {
  return lang == "no" || lang == "nb" || lang == "nn";
}

void language_from_device(Game& game) {
  game.language = norwegian_device(game.plat.device.language) ? 1 : 0;
}

// Progress is not kept while a save fails or the keeping of its files does.
bool saving_fails(const Game& game) {
  return game.save_failing || game.folder_kept == FolderKept::failing;
}

// The player is told when that starts and when it ends, once each.
void tell_saving(Game& game, bool failed_before) {
  bool fails = saving_fails(game);
  if (fails != failed_before)
    show_save_notice(game, fails ? SaveNotice::failing : SaveNotice::working_again);
}

// "save.dat.unreadable-YYYYMMDD-HHMMSS", by the game's clock.
std::string kept_name(Game& game) {
  DateTime t = game.plat.clock->now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return std::string(save_file_name) + ".unreadable-" + stamp;
}

// The player's progress must survive a save we cannot read (damaged, cut
// short, or sealed with another key): it is moved aside before the defaults
// are saved over its name.
void keep_unreadable_save(Game& game, const std::string& why) {
  std::string error;
  if (auto kept = keep_file_aside(game.plat.files, save_file_name, kept_name(game), &error))
    std::fprintf(stderr, "glyphfall: %s could not be read (%s); kept it as %s and started anew\n",
                 save_file_name, why.c_str(), kept->c_str());
  else
    std::fprintf(stderr, "glyphfall: %s could not be read (%s) nor kept aside (%s)\n",
                 save_file_name, why.c_str(), error.c_str());
}
}  // namespace

void secure_load(Game& game) {
  trace_call(game, "secure_load");
  if (game.no_data_folder) {
    // Said on standard error when the folder was not found; now in the game.
    game.saving_off = true;
    show_save_notice(game, SaveNotice::no_folder);
    language_from_device(game);
    return;
  }
  SaveMap map;
  std::string error;
  switch (read_secure_map(game.plat.files, save_file_name, &map, &error)) {
    case SecureRead::ok:
      load_from_map(game, map);
      break;
    case SecureRead::missing:
      language_from_device(game);
      break;
    case SecureRead::unreadable:
      // Like a first start: the defaults, in the device's language.
      keep_unreadable_save(game, error);
      language_from_device(game);
      break;
    case SecureRead::not_allowed:
      // Another user's files, or files this user may not open: not damage.
      // They stay as they are, and this run never saves over them.
      std::fprintf(stderr, "glyphfall: %s; it is left as it is and this run plays without saving\n",
                   error.c_str());
      game.saving_off = true;
      show_save_notice(game, SaveNotice::not_allowed);
      language_from_device(game);
      return;
    case SecureRead::no_key:
      // The file was not judged, so it stays as it is; saving fails the same
      // way and cannot replace it.
      std::fprintf(stderr, "glyphfall: %s was not read: %s\n", save_file_name, error.c_str());
      language_from_device(game);
      break;
  }
  secure_save(game);
}

void secure_save(Game& game) {
  trace_call(game, "secure_save");
  if (game.saving_off) return;
  if (game.saves_held > 0) {
    game.save_held_back = true;
    return;
  }
  SaveMap map = save_build_map(game);
  std::string error;
  bool failed_before = saving_fails(game);
  // A failed save leaves the last good save.dat in place; the game plays on
  // and tries again at the next save.
  if (!write_secure_map(game.plat.files, save_file_name, map, &error)) {
    if (!game.save_failing)
      std::fprintf(stderr,
                   "glyphfall: progress not saved: %s; playing on, progress will not be kept "
                   "until a save works\n",
                   error.c_str());
    game.save_failing = true;
    tell_saving(game, failed_before);
    return;
  }
  if (game.save_failing) std::fprintf(stderr, "glyphfall: progress saved again\n");
  game.save_failing = false;
  tell_saving(game, failed_before);
}

void watch_kept_files(Game& game) {
  FolderKept now = data_folder_kept();
  if (now == game.folder_kept) return;
  bool failed_before = saving_fails(game);
  game.folder_kept = now;
  // What this visit read plays on; nothing of it replaces the kept files.
  if (now == FolderKept::never_saved) show_save_notice(game, SaveNotice::not_read);
  tell_saving(game, failed_before);
}
