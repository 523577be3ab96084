#pragma once
// The data folder changed (a file written, renamed or removed). On the
// desktop the files are already on disk; in the browser the folder lives in
// memory over IndexedDB, and this writes it back.
void data_folder_changed();

// How the folder's files stand where they are kept for the next run.
enum class FolderKept {
  kept,         // every change is kept (the desktop's files are on disk)
  failing,      // the last write-back failed (the browser's storage full, say);
                // what was kept before stays, and the next change tries again
  never_saved,  // this visit could not read all that was kept: it plays with
                // what it read and writes nothing back, so the kept files stay
};
FolderKept data_folder_kept();
