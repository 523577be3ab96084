#include "platform/files/file_area.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

bool FileArea::ensure_root(std::string* error) const {
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) {
    if (error) *error = "cannot create " + root_ + ": " + ec.message();
    return false;
  }
  ::chmod(root_.c_str(), 0700);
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
  if (!safe_name(name)) return {};
  return root_ + "/" + name;
}

bool FileArea::exists(const std::string& name) const {
  std::string p = path(name);
  return !p.empty() && file_exists(p);
}

bool FileArea::remove(const std::string& name) const {
  std::string p = path(name);
  return !p.empty() && ::unlink(p.c_str()) == 0;
}

bool FileArea::rename(const std::string& from, const std::string& to) const {
  std::string a = path(from), b = path(to);
  return !a.empty() && !b.empty() && ::rename(a.c_str(), b.c_str()) == 0;
}

std::optional<std::string> FileArea::read(const std::string& name) const {
  std::string p = path(name);
  if (p.empty()) return std::nullopt;
  return read_whole_file(p);
}

std::optional<std::vector<std::string>> FileArea::read_lines(const std::string& name) const {
  auto text = read(name);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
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
    return fail("unsafe file name '" + name + "'");
  }
  std::string temp = target + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return fail("cannot write " + temp);
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      ::unlink(temp.c_str());
      return fail("cannot write " + temp);
    }
    done += static_cast<size_t>(n);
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
  return true;
}

bool FileArea::write(const std::string& name, const std::string& data, std::string* error) const {
  std::string p = path(name);
  if (p.empty()) {
    if (error) *error = "unsafe file name '" + name + "'";
    return false;
  }
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
  if (!out) {
    if (error) *error = "cannot write " + p;
    ::unlink(p.c_str());
    return false;
  }
  return true;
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

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
