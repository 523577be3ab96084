#pragma once
// The game's writable file area. Every name is relative to its folder and
// checked, so nothing the game reads or writes can land outside it.

#include <optional>
#include <string>
#include <vector>

class FileArea {
 public:
  FileArea() = default;
  explicit FileArea(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  // Creates the folder (and parents) with owner-only permissions.
  bool ensure_root(std::string* error) const;

  // A plain relative name: no leading '/', no "..", no backslash, no empty
  // or "." part, no drive letter.
  static bool safe_name(const std::string& name);
  // The full path of a safe name; empty for an unsafe one.
  std::string path(const std::string& name) const;

  bool exists(const std::string& name) const;
  bool remove(const std::string& name) const;
  bool rename(const std::string& from, const std::string& to) const;
  std::optional<std::string> read(const std::string& name) const;
  // Lines without their ending ("\n" or "\r\n").
  std::optional<std::vector<std::string>> read_lines(const std::string& name) const;
  // Writes a short-lived file (an extracted archive entry) without flushing.
  bool write(const std::string& name, const std::string& data, std::string* error) const;
  // Replaces the file atomically: a temporary file in the same folder is
  // written, flushed to disk and renamed over the target, and the folder is
  // flushed, so a crash leaves the old or the new file, never a mix.
  bool write_atomic(const std::string& name, const std::string& data, std::string* error,
                    unsigned mode = 0600) const;

 private:
  std::string root_;
};

// Plain file helpers for paths outside the file area (shipped assets).
// The whole file; nullopt when it is missing, unreadable or a folder.
std::optional<std::string> read_whole_file(const std::string& path);
bool file_exists(const std::string& path);
