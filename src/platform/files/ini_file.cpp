#include "platform/files/ini_file.h"

#include "platform/files/file_area.h"
#include "platform/files/ini_text.h"

bool read_ini_section(const std::string& path, const std::string& section,
                      std::map<std::string, std::string>* out) {
  out->clear();
  // Read whole through a checked open first, so a FIFO or device in the
  // file's place counts as unreadable instead of stalling the start.
  auto text = read_regular_file(path);
  if (!text) return false;
  // A line that cannot be read leaves the other lines read; only a file that
  // cannot be read counts as a failure.
  return parse_ini_text(*text,
                        [&](std::string_view in, std::string_view name, std::string_view value) {
                          if (in != section) return;
                          if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                            value = value.substr(1, value.size() - 2);
                          (*out)[std::string(name)] = std::string(value);
                        });
}
