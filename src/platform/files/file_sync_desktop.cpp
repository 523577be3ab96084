/*
 * Disk writes need no follow-up here, so the state is constant.
 */
#include "platform/files/file_sync.h"

void data_folder_changed() {}

FolderKept data_folder_kept() { return FolderKept::kept; }
