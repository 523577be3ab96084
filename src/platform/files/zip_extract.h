#pragma once
// Safe reading of one named entry of a zip archive, straight into memory, so
// nothing depends on a writable folder.

#include <cstdint>
#include <memory>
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

// Reads one entry of an archive piece by piece, so that what is made of it
// need not wait for, nor sit beside, the whole inflated text; the same checks
// and answers as read_zip_entry.
class ZipEntryReader {
 public:
  ZipEntryReader();
  ~ZipEntryReader();
  ZipEntryReader(const ZipEntryReader&) = delete;
  ZipEntryReader& operator=(const ZipEntryReader&) = delete;
  // Reads the archive's bytes and opens `entry`; nothing is inflated yet.
  ZipRead open(const std::string& archive_path, const std::string& entry, ZipLimits limits = {});
  // The next piece of the inflated entry into `out`: `got` bytes, at most
  // max_bytes. Once the whole entry is read, one more call checks its
  // checksum and gives 0 bytes; at_end() is true after that.
  ZipRead read_into(char* out, size_t max_bytes, size_t* got);
  bool at_end() const { return !open_; }
  uint64_t size() const { return size_; }  // the entry's inflated size
  uint64_t done() const { return done_; }
  // One line naming the archive, after a failure.
  const std::string& error() const { return error_; }

 private:
  struct Open;
  ZipRead open_entry(const ZipLimits& limits);
  ZipRead fail(ZipRead result, const std::string& why);
  std::unique_ptr<Open> open_;
  std::string archive_, entry_, error_;
  ZipRead failure_ = ZipRead::ok;
  uint64_t size_ = 0, done_ = 0;
};

// Reads `entry` of the archive at `archive_path` (any path) into `out`.
// Refuses entry names that are absolute, climb out with "..", hold
// backslashes or drive letters, symbolic links, archives and entries over the
// limits, and entries whose data fail their checksum. On failure `out` is
// left empty and `error` gets one line.
ZipRead read_zip_entry(const std::string& archive_path, const std::string& entry, std::string* out,
                       std::string* error, ZipLimits limits = {});
