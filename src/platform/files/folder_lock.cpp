#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/owner_text.h"

FolderLock::Result FolderLock::take(const std::string& folder, std::string* error) {
  release();
  const std::string path = folder + "/" + file_name;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A lock file already there locks as well when it can only be read.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    int why = errno;
    struct stat st {};
    // No lock file and none can be made: a read-only folder, which cannot
    // take a save either, so the game plays on. One that is there but is
    // not ours to open (another user's, a link) could let two runs play
    // one folder: the run stops.
    if (::lstat(path.c_str(), &st) != 0) {
      if (error) *error = "cannot open " + path + ": " + std::strerror(why);
      return Result::unavailable;
    }
    if (error)
      *error = "cannot take the lock " + path + " (" +
               (why == ELOOP ? std::string("a symbolic link") : std::strerror(why)) + "; " +
               owner_text(st) + "); remove it, or run as its owner";
    return Result::refused;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      if (error) *error = path + " is held by another run";
      return Result::busy;
    }
    if (error) *error = "cannot lock " + path + ": " + std::strerror(why);
    return Result::refused;
  }
  fd_ = fd;
  return Result::taken;
}

void FolderLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}
