/*
 * Delegates to the game's own splitter, which reports no failures.
 */
#include "platform/files/ini_text.h"

bool parse_ini_text(const std::string& text, const IniValue& on_value) {
  split_ini_as_inih(text, on_value);
  return true;
}
