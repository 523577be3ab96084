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
    unavailable,  // no lock file can be made (a read-only folder): nothing is held
    refused,      // a lock file is there that this run cannot open or lock (another
                  // user's, or a link in its place): the run must not play
  };
  static constexpr const char* file_name = "glyphfall.lock";

  FolderLock() = default;
  ~FolderLock() { release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on `folder` without waiting; `error` gets one line unless
  // it is taken (naming the file and its owner when it is refused).
  Result take(const std::string& folder, std::string* error);
  void release();

 private:
  int fd_ = -1;
};
