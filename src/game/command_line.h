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
  std::string lang = "en-GB";
  std::string edition;            // empty: the build's edition
  bool net_lockstep = false;      // headless: each frame waits for the web
  std::vector<std::string> rest;  // words after the options, for later commands
};

// Parses argv; false with a one-line message in `error` on a bad option.
bool parse_command_line(const std::vector<std::string>& args, CommandLine* out, std::string* error);
std::string usage_text();
