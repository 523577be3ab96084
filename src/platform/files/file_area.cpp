#include "platform/files/file_area.h"

#include "platform/files/file_sync.h"
#include "platform/files/text_lines.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// Opens a file only when it is a regular file, without ever waiting:
// O_NONBLOCK lets a FIFO with nobody at the other end open at once, and the
// fstat then turns it away, as it does a device or a folder. Unless links
// are followed, a symbolic link in the name's place is refused.
int open_regular(const std::string& path, int flags, bool follow_links, std::string* error,
                 struct stat* st, mode_t mode = 0) {
  if (!follow_links) flags |= O_NOFOLLOW;
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) {
    if (error)
      *error = errno == ELOOP && !follow_links ? "it is a symbolic link, not a file"
                                               : std::strerror(errno);
    return -1;
  }
  if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
    if (error) *error = "it is not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

// All of the data, however the system splits the writes.
bool write_all(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Everything left in the file; closes it.
std::optional<std::string> read_all(int fd, std::string* error) {
  std::string out;
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (error) *error = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}
}  // namespace

bool FileArea::ensure_root(std::string* error) const {
  if (root_.empty()) {
    if (error) *error = "there is no folder for the game's files";
    return false;
  }
  // Every missing folder on the way is made owner-only. One that exists is
  // left as it is: it may be shared (a sticky /tmp-like folder) and its mode
  // is its owner's business.
  for (size_t i = 1; i <= root_.size(); ++i) {
    if (i < root_.size() && root_[i] != '/') continue;
    std::string folder = root_.substr(0, i);
    if (::mkdir(folder.c_str(), 0700) == 0) continue;
    int why = errno;
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    if (error) *error = "cannot create " + folder + ": " + std::strerror(why);
    return false;
  }
  return true;
}

bool FileArea::safe_name(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string FileArea::path(const std::string& name) const {
  // No folder, no file: never a name under "/".
  if (root_.empty() || !safe_name(name)) return {};
  return root_ + "/" + name;
}

std::string FileArea::no_path_why(const std::string& name) const {
  if (root_.empty()) return "there is no folder for the game's files";
  return "unsafe file name '" + name + "'";
}

bool FileArea::exists(const std::string& name) const {
  std::string p = path(name);
  return !p.empty() && file_exists(p);
}

bool FileArea::remove(const std::string& name) const {
  std::string p = path(name);
  if (p.empty() || ::unlink(p.c_str()) != 0) return false;
  data_folder_changed();
  return true;
}

bool FileArea::rename(const std::string& from, const std::string& to) const {
  std::string a = path(from), b = path(to);
  if (a.empty() || b.empty() || ::rename(a.c_str(), b.c_str()) != 0) return false;
  data_folder_changed();
  return true;
}

bool FileArea::rename_unless_taken(const std::string& from, const std::string& to) const {
  std::string a = path(from), b = path(to);
  if (a.empty() || b.empty()) {
    errno = EINVAL;
    return false;
  }
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0) {
    data_folder_changed();
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link cannot replace
  // either, and the old name then goes.
  if (::link(a.c_str(), b.c_str()) != 0) return false;
  ::unlink(a.c_str());
#else
  // The browser's in-memory folder has neither the no-replace rename nor
  // hard links; its page has one thread, so nothing can take the name
  // between the look and the rename.
  if (::access(b.c_str(), F_OK) == 0) {
    errno = EEXIST;
    return false;
  }
  if (::rename(a.c_str(), b.c_str()) != 0) return false;
#endif
  data_folder_changed();
  return true;
}

std::optional<std::string> FileArea::read(const std::string& name, std::string* error) const {
  return read_checked(name, nullptr, error);
}

std::optional<std::string> FileArea::read_private(const std::string& name, Privacy* privacy,
                                                  std::string* error) const {
  return read_checked(name, privacy, error);
}

std::optional<std::string> FileArea::read_checked(const std::string& name, Privacy* privacy,
                                                  std::string* error) const {
  std::string p = path(name);
  if (p.empty()) {
    if (error) *error = no_path_why(name);
    return std::nullopt;
  }
  struct stat st {};
  int fd = open_regular(p, O_RDONLY, false, error, &st);
  if (fd < 0) return std::nullopt;
  if (privacy) {
    *privacy = Privacy::owner_only;
    if ((st.st_mode & 0077) != 0) {
      // Tightened through the open file, so it is the very file that is read.
      bool ours = st.st_uid == ::geteuid() && ::fchmod(fd, 0600) == 0;
      *privacy = ours ? Privacy::tightened : Privacy::open_to_others;
    }
  }
  return read_all(fd, error);
}

std::optional<std::vector<std::string>> FileArea::read_lines(const std::string& name) const {
  auto text = read(name);
  if (!text) return std::nullopt;
  std::vector<std::string_view> pieces = split_lines(*text);
  if (pieces.back().empty()) pieces.pop_back();  // the ending of the last line
  std::vector<std::string> lines;
  for (std::string_view line : pieces) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

bool FileArea::write_atomic(const std::string& name, const std::string& data, std::string* error,
                            unsigned mode) const {
  auto fail = [error](const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
  };
  std::string target = path(name);
  if (target.empty()) {
    errno = EINVAL;
    return fail(no_path_why(name));
  }
  std::string temp = target + ".tmp";
  // A stale temporary, or a link planted under its name, goes first (unlink
  // never follows a link); the new one must then be ours alone.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return fail("cannot write " + temp);
  if (!write_all(fd, data)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("cannot write " + temp);
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("cannot flush " + temp);
  }
  ::close(fd);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return fail("cannot replace " + target);
  }
  int dir = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  data_folder_changed();
  return true;
}

bool FileArea::write(const std::string& name, const std::string& data, std::string* error) const {
  std::string p = path(name);
  if (p.empty()) {
    if (error) *error = no_path_why(name);
    return false;
  }
  struct stat st {};
  std::string why;
  int fd = open_regular(p, O_WRONLY | O_CREAT | O_TRUNC, false, &why, &st, 0666);
  if (fd < 0) {
    if (error) *error = "cannot write " + p + ": " + why;
    return false;
  }
  if (!write_all(fd, data)) {
    if (error) *error = "cannot write " + p + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(p.c_str());
    return false;
  }
  ::close(fd);
  data_folder_changed();
  return true;
}

void FileArea::remove_stale_temporaries() const {
  if (root_.empty()) return;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".tmp") || name.size() == 4) continue;
    std::error_code kind;
    auto status = entry.symlink_status(kind);
    if (kind || !(std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status)))
      continue;
    // unlink never follows a link: only the entry itself goes.
    ::unlink(entry.path().c_str());
  }
}

void FileArea::warn_once(const std::string& text) const {
  if (warned_->insert(text).second) std::fprintf(stderr, "glyphfall: %s\n", text.c_str());
}

std::optional<std::string> read_whole_file(const std::string& path) {
  // A folder opens like a file and reads as nothing.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<std::string> read_whole_file(const std::string& path, size_t limit, bool* too_large) {
  *too_large = false;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string out;
  char buf[1 << 16];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    out.append(buf, static_cast<size_t>(in.gcount()));
    if (out.size() > limit) {
      *too_large = true;
      return std::nullopt;
    }
  }
  return out;
}

std::optional<std::string> read_regular_file(const std::string& path) {
  struct stat st {};
  int fd = open_regular(path, O_RDONLY, true, nullptr, &st);
  if (fd < 0) return std::nullopt;
  return read_all(fd, nullptr);
}

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folder_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::set<std::string> regular_files_in(const std::string& folder) {
  std::set<std::string> names;
  // The listing's own kind of each entry; only a link (or a file system that
  // does not tell) is looked up, where it leads.
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (entry->d_type == DT_REG || ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
                                    file_exists(folder + "/" + name)))
      names.insert(name);
  }
  ::closedir(dir);
  return names;
}
