#pragma once
// The game's writable file area. Every name is relative to its folder and
// checked, so nothing the game reads or writes can land outside it.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Who besides the owner may reach a file that must stay private.
enum class Privacy {
  owner_only,
  tightened,       // others could read it; it is ours, so it is now 0600
  open_to_others,  // others can read it and it belongs to another user
};

class FileArea {
 public:
  FileArea() = default;
  explicit FileArea(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  // Creates the folder (and parents) owner-only when it is missing; a
  // folder that exists keeps its permissions, whoever set them.
  bool ensure_root(std::string* error) const;

  // A plain relative name: no leading '/', no "..", no backslash, no empty
  // or "." part, no drive letter.
  static bool safe_name(const std::string& name);
  // The full path of a safe name; empty for an unsafe one.
  std::string path(const std::string& name) const;

  bool exists(const std::string& name) const;
  bool remove(const std::string& name) const;
  bool rename(const std::string& from, const std::string& to) const;
  // The same, but never over an entry already at `to` (false with errno
  // EEXIST then), not even one that appears while the name is checked.
  bool rename_unless_taken(const std::string& from, const std::string& to) const;
  // The game's own files are regular files: a symbolic link, a FIFO or a
  // device in a file's place is refused (with the reason), never followed or
  // waited on.
  std::optional<std::string> read(const std::string& name, std::string* error = nullptr) const;
  // The same for a file that must stay owner-only (a key): says how open it
  // was, and makes it 0600 when others could read it and it is ours.
  std::optional<std::string> read_private(const std::string& name, Privacy* privacy,
                                          std::string* error = nullptr) const;
  // Lines without their ending ("\n" or "\r\n").
  std::optional<std::vector<std::string>> read_lines(const std::string& name) const;
  // Writes a short-lived file (an extracted archive entry) without flushing;
  // like every write here, never through a link or into a FIFO.
  bool write(const std::string& name, const std::string& data, std::string* error) const;
  // Replaces the file atomically: a temporary file in the same folder is
  // written, flushed to disk and renamed over the target, and the folder is
  // flushed, so a crash leaves the old or the new file, never a mix.
  bool write_atomic(const std::string& name, const std::string& data, std::string* error,
                    unsigned mode = 0600) const;

  // Removes what atomic writes cut short by a kill left behind: every
  // "NAME.tmp" file (or link) at the top of the folder.
  void remove_stale_temporaries() const;

  // Prints a warning about the area's files on standard error, once per run
  // on this area however often the cause is met (copies share the record).
  void warn_once(const std::string& text) const;

 private:
  // Why path(name) is empty: no folder, or an unsafe name.
  std::string no_path_why(const std::string& name) const;
  // Reads a name as a regular file; with `privacy`, also says (and mends)
  // how open it was.
  std::optional<std::string> read_checked(const std::string& name, Privacy* privacy,
                                          std::string* error) const;
  std::string root_;
  std::shared_ptr<std::set<std::string>> warned_ = std::make_shared<std::set<std::string>>();
};

// Plain file helpers for paths outside the file area (shipped assets).
// The whole file; nullopt when it is missing, unreadable or a folder.
std::optional<std::string> read_whole_file(const std::string& path);
// The same, but no more than `limit` bytes: a longer file (or an endless
// device) gives nullopt with *too_large set.
std::optional<std::string> read_whole_file(const std::string& path, size_t limit, bool* too_large);
// The whole of a regular file; links are followed (an asset may be one) but a
// FIFO or device is refused rather than waited on.
std::optional<std::string> read_regular_file(const std::string& path);
bool file_exists(const std::string& path);
bool folder_exists(const std::string& path);
// The names of the regular files in `folder` (links followed, as
// file_exists does), read with one listing; none when it cannot be listed.
std::set<std::string> regular_files_in(const std::string& folder);
