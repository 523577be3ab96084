#include "platform/files/ini_file.h"

#include <ini.h>

#include <cstring>

#include "platform/files/file_area.h"

namespace {
struct Target {
  const std::string* section;
  std::map<std::string, std::string>* out;
};

int on_value(void* user, const char* section, const char* name, const char* value) {
  auto* t = static_cast<Target*>(user);
  if (*t->section != section) return 1;
  std::string v = value;
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  (*t->out)[name] = std::move(v);
  return 1;
}
}  // namespace

bool read_ini_section(const std::string& path, const std::string& section,
                      std::map<std::string, std::string>* out) {
  out->clear();
  // Read whole through a checked open first, so a FIFO or device in the
  // file's place counts as unreadable instead of stalling the start.
  auto text = read_regular_file(path);
  if (!text) return false;
  Target t{&section, out};
  // A parse error on one line leaves the other lines read; only a file that
  // cannot be read counts as a failure.
  return ini_parse_string(text->c_str(), on_value, &t) >= 0;
}
