#pragma once
// An advisory lock on a data folder, so that two runs never play on one
// folder at once: flock on a lock file inside it, held while this lives and
// released when it goes (or the process ends, however it ends).

#include <string>

class FolderLock {
 public:
  enum class Result {
    taken,
    busy,         // another run holds it
    unavailable,  // no lock file can be had (a read-only folder): nothing is held
  };
  static constexpr const char* file_name = "glyphfall.lock";

  FolderLock() = default;
  ~FolderLock() { release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on `folder` without waiting; `error` gets one line unless
  // it is taken.
  Result take(const std::string& folder, std::string* error);
  void release();

 private:
  int fd_ = -1;
};
