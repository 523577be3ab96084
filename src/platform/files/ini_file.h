#pragma once
// Reading one section of an INI settings file.

#include <map>
#include <string>

// Every key of `section` with its value. A value written in double quotes
// loses that one pair, so a text can keep leading or trailing spaces.
// False when the file cannot be read (the map is then empty).
bool read_ini_section(const std::string& path, const std::string& section,
                      std::map<std::string, std::string>* out);
