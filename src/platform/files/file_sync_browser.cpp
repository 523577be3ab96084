#include <emscripten.h>

#include "platform/files/file_sync.h"

// The page's script (dist/web/glyphfall.pre.js) writes the folder back to
// IndexedDB, one write at a time, and again when a change came during one.
EM_JS(void, glyphfall_sync_data, (), { Module.glyphfallSyncData(); });
// How its write-backs went: 0 kept, 1 the last one failed, 2 none are made.
EM_JS(int, glyphfall_folder_kept, (), { return Module.glyphfallFolderKept; });

void data_folder_changed() { glyphfall_sync_data(); }

FolderKept data_folder_kept() {
  switch (glyphfall_folder_kept()) {
    case 1:
      return FolderKept::failing;
    case 2:
      return FolderKept::never_saved;
    default:
      return FolderKept::kept;
  }
}
