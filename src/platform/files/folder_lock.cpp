#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

FolderLock::Result FolderLock::take(const std::string& folder, std::string* error) {
  release();
  const std::string path = folder + "/" + file_name;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A lock file already there locks as well when it can only be read.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
    return Result::unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      if (error) *error = path + " is held by another run";
      return Result::busy;
    }
    if (error) *error = "cannot lock " + path + ": " + std::strerror(why);
    return Result::unavailable;
  }
  fd_ = fd;
  return Result::taken;
}

void FolderLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}
