#pragma once
// INI text cut into its name=value lines, each with the section it stands in.

#include <functional>
#include <string>
#include <string_view>

using IniValue =
    std::function<void(std::string_view section, std::string_view name, std::string_view value)>;

// The edition's reader: inih on the desktop; in the browser, whose build
// has no inih (Debian's source could not be fetched to build it for
// WebAssembly), split_ini_as_inih. A line it cannot read is skipped; false
// only when the text could not be read at all.
bool parse_ini_text(const std::string& text, const IniValue& on_value);

// The game's own reading, by the rules inih follows for the game's files:
// [section] lines, name=value or name:value, space trimmed around both,
// whole-line comments after ';' or '#', inline comments after a space and
// ';', and an indented line giving the value before it anew (comment and
// all). The tests hold it to inih, line for line.
void split_ini_as_inih(std::string_view text, const IniValue& on_value);
