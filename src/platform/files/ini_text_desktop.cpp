#include <ini.h>

#include "platform/files/ini_text.h"

namespace {
int on_inih_value(void* user, const char* section, const char* name, const char* value) {
  (*static_cast<const IniValue*>(user))(section, name, value);
  return 1;
}
}  // namespace

bool parse_ini_text(const std::string& text, const IniValue& on_value) {
  // A line inih cannot read gives its number, the other lines read; only
  // its own failures (memory) are below 0.
  return ini_parse_string(text.c_str(), on_inih_value, const_cast<IniValue*>(&on_value)) >= 0;
}
