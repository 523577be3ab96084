#pragma once
// The glyphfall command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/clock.h"

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<uint64_t> seed;
  std::string data_dir;
  std::string script;
  std::string screenshot;
  std::string dump_state;
  std::optional<DateTime> clock;
  std::string assets_dir;
  std::optional<int> level;     // start straight in the play scene
  std::string device_language;  // empty: the system's (English when headless)
  bool lookup = false;
  bool best_word = false;
  bool define = false;
  std::string lang = "en-GB";
  std::string edition;            // empty: the build's edition
  bool net_lockstep = false;      // headless: each frame waits for the web
  std::vector<std::string> rest;  // words after the options, for later commands
};

// Parses argv; false with a one-line message in `error` on a bad option.
bool parse_command_line(const std::vector<std::string>& args, CommandLine* out, std::string* error);

// One entry of what --help and the manual page describe: an option with its
// value's name ("--frames N"), an environment variable or an exit code, and
// one paragraph about it.
struct HelpEntry {
  const char* name;
  const char* text;
};
const std::vector<HelpEntry>& option_help();
const std::vector<HelpEntry>& environment_help();
const std::vector<HelpEntry>& exit_status_help();

// --help: every entry, wrapped to 80 columns.
std::string usage_text();
// The glyphfall(6) manual page in troff, from the same entries; `date` is
// the release's, so a rebuild gives the same page.
std::string manual_page(const std::string& date);
