#include "platform/files/ini_text.h"

#include <string>

#include "platform/files/text_lines.h"

namespace {

constexpr const char* space = " \t\r\n\f\v";

std::string_view trim(std::string_view s) {
  size_t b = s.find_first_not_of(space);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(space) - b + 1);
}

// Where the first of `stops` stands, or an inline comment (';' after a
// space or tab) starts; the end when neither does.
size_t stop_or_comment(std::string_view s, std::string_view stops) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (stops.find(s[i]) != std::string_view::npos) return i;
    if (s[i] == ';' && i > 0 && (s[i - 1] == ' ' || s[i - 1] == '\t')) return i;
  }
  return s.size();
}

}  // namespace

void split_ini_as_inih(std::string_view text, const IniValue& on_value) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::string section, last_name;
  for (std::string_view raw : split_lines(text)) {
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (!last_name.empty() && line.data() > raw.data()) {
      // An indented line gives the value before it anew, comment and all.
      on_value(section, last_name, line);
    } else if (line.front() == '[') {
      std::string_view inside = line.substr(1);
      size_t close = stop_or_comment(inside, "]");
      if (close == inside.size() || inside[close] != ']') continue;  // a line inih skips
      section = std::string(inside.substr(0, close));
      last_name.clear();
    } else {
      size_t sep = stop_or_comment(line, "=:");
      if (sep == line.size() || (line[sep] != '=' && line[sep] != ':')) continue;  // skipped
      last_name = std::string(trim(line.substr(0, sep)));
      on_value(section, last_name,
               trim(line.substr(sep + 1, stop_or_comment(line.substr(sep + 1), ""))));
    }
  }
}
