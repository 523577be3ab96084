#pragma once
// Safe extraction of one named entry of a zip archive into the file area.

#include <cstdint>
#include <string>

#include "platform/files/file_area.h"

struct ZipLimits {
  uint64_t max_entry_bytes = 64ull << 20;  // an entry larger than this is refused
  uint64_t max_ratio = 200;                // uncompressed : compressed, against zip bombs
};

// Extracts `entry` from the archive at `archive_path` (any path) to the file
// area under the same name. Refuses entry names that are absolute, climb out
// with "..", hold backslashes or drive letters, symbolic links, entries over
// the limits, and entries whose data fail their checksum. Returns false with
// one line in `error`; nothing is left behind on failure.
bool extract_zip_entry(const std::string& archive_path, const std::string& entry,
                       const FileArea& area, std::string* error, ZipLimits limits = {});
