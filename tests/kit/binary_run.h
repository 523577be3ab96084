#pragma once
// The real binary run from a test as a player's process: a start that shows
// one frame and writes its state dump (what a data folder holds, as the game
// reads it), and runs that strace kills at the n-th call of one name (a kill
// at any moment of a save).

#include <string>

#include <nlohmann/json.hpp>

// How a run of a command ended.
struct RunEnd {
  std::string command;
  bool finished = false;  // exit status 0
  bool killed = false;    // SIGKILL, as strace's inject sends it
};
// Runs a shell command with its output dropped.
RunEnd run_quietly(const std::string& command);

// The game with `arguments` on a fresh copy of the folder `prepared` made at
// `work`, its data folder; under strace with `strace_options` unless they
// are empty, and with `environment` ("NAME=value ...") set for it.
RunEnd run_game_on_copy(const std::string& prepared, const std::string& work,
                        const std::string& arguments, const std::string& strace_options,
                        const std::string& environment = "");

// The game binary this build made.
std::string game_binary();

// The state dump of a start on `data_dir` that shows one frame, written to
// the file `dump`; null when the start failed or wrote no dump.
nlohmann::json state_at_start(const std::string& data_dir, const std::string& dump);

// `command` under strace with `options`. LeakSanitizer cannot run under
// ptrace, so a sanitizer build checks no leaks in the traced run.
std::string under_strace(const std::string& options, const std::string& command);
// strace's options that kill the game at its nth call of `call`; with
// every_thread the calls of all its threads count, else the main thread's.
std::string kill_at(const std::string& call, int nth, bool every_thread);
bool strace_installed();

// The number of kills a run asks for: GLYPHFALL_KILLS (the long run sets
// it), else by_default.
int wanted_kills(int by_default);

// `to` made a fresh copy of the folder `from`, whatever it held before.
void copy_folder_afresh(const std::string& from, const std::string& to);
