#include <emscripten.h>

#include "platform/files/file_sync.h"

// The page's script (dist/web/glyphfall.pre.js) writes the folder back to
// IndexedDB, one write at a time, and again when a change came during one.
EM_JS(void, glyphfall_sync_data, (), { Module.glyphfallSyncData(); });

void data_folder_changed() { glyphfall_sync_data(); }
