#pragma once
// The data folder changed (a file written, renamed or removed). On the
// desktop the files are already on disk; in the browser the folder lives in
// memory over IndexedDB, and this writes it back.
void data_folder_changed();
