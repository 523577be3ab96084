// The browser build reads INI files itself: Debian's inih source could not
// be fetched to build it for WebAssembly. It keeps the rules the desktop's
// inih follows for the game's files: [section] lines, name=value or
// name:value, space trimmed around both, whole-line comments after ';' or
// '#', inline comments after " ;", and an indented line continuing the
// value before it.
#include <string_view>

#include "platform/files/file_area.h"
#include "platform/files/ini_file.h"

namespace {

std::string_view trim(std::string_view s) {
  const char* space = " \t\r\n\f\v";
  size_t b = s.find_first_not_of(space);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(space);
  return s.substr(b, e - b + 1);
}

// Cuts an inline comment: ';' after a space or tab.
std::string_view without_comment(std::string_view s) {
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i] == ';' && (s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
  return s;
}

std::string unquoted(std::string_view v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  return std::string(v);
}

}  // namespace

bool read_ini_section(const std::string& path, const std::string& section,
                      std::map<std::string, std::string>* out) {
  out->clear();
  auto text = read_regular_file(path);
  if (!text) return false;
  std::string_view all = *text;
  if (all.substr(0, 3) == "\xEF\xBB\xBF") all.remove_prefix(3);
  std::string current, last_name;
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view raw = all.substr(start, end - start);
    start = end + 1;
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (!last_name.empty() && (raw.front() == ' ' || raw.front() == '\t')) {
      if (current == section) (*out)[last_name] = unquoted(trim(without_comment(line)));
      continue;
    }
    if (line.front() == '[') {
      size_t close = line.find(']');
      if (close != std::string_view::npos) current = std::string(trim(line.substr(1, close - 1)));
      last_name.clear();
      continue;
    }
    size_t sep = line.find_first_of("=:");
    if (sep == std::string_view::npos) continue;  // a line inih reports and skips
    last_name = std::string(trim(line.substr(0, sep)));
    if (current == section)
      (*out)[last_name] = unquoted(trim(without_comment(line.substr(sep + 1))));
  }
  return true;
}
