#pragma once
// Safe reading of one named entry of a zip archive, straight into memory, so
// nothing depends on a writable folder.

#include <cstdint>
#include <string>

struct ZipLimits {
  uint64_t max_archive_bytes = 64ull << 20;  // a larger archive file is refused
  uint64_t max_entry_bytes = 64ull << 20;    // an entry larger than this is refused
  uint64_t max_ratio = 200;                  // uncompressed : compressed, against zip bombs
};

enum class ZipRead {
  ok,
  broken,      // the archive's bytes are wrong: not a zip, damaged, refused, missing entry
  unreadable,  // the bytes could not be had (permissions, I/O error, no memory)
};

// Reads `entry` of the archive at `archive_path` (any path) into `out`.
// Refuses entry names that are absolute, climb out with "..", hold
// backslashes or drive letters, symbolic links, archives and entries over the
// limits, and entries whose data fail their checksum. On failure `out` is
// left empty and `error` gets one line.
ZipRead read_zip_entry(const std::string& archive_path, const std::string& entry, std::string* out,
                       std::string* error, ZipLimits limits = {});
