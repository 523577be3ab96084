#include "platform/files/file_sync.h"

void data_folder_changed() {}
