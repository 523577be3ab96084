/*
 * Builds shell command lines for the game, optionally wrapped in strace, and runs them through
 * std::system. Callers learn the outcome from the exit status, and what a data folder holds from a
 * dump file parsed as JSON. Paths and options go into the command unquoted, so the shell splits
 * them at spaces.
 */
#include "kit/binary_run.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/files/file_area.h"

RunEnd run_quietly(const std::string& command) {
  int status = std::system((command + " >/dev/null 2>&1").c_str());
  if (!WIFEXITED(status)) return {command};
  // A shell reports a command killed by a signal as 128 plus its number, so SIGKILL gives 137.
  return {command, WEXITSTATUS(status) == 0, WEXITSTATUS(status) == 128 + SIGKILL};
}

RunEnd run_game_on_copy(const std::string& prepared, const std::string& work,
                        const std::string& arguments, const std::string& strace_options,
                        const std::string& environment) {
  copy_folder_afresh(prepared, work);
  std::string command = game_binary() + " " + arguments + " --data-dir " + work;
  if (!strace_options.empty()) command = under_strace(strace_options, command);
  // Added last, so the assignments stand before strace too and the game inherits them.
  if (!environment.empty()) command = environment + " " + command;
  return run_quietly(command);
}

std::string game_binary() { return GLYPHFALL_BINARY; }

nlohmann::json state_at_start(const std::string& data_dir, const std::string& dump) {
  // Otherwise a dump left by an earlier start could pass for this one's.
  std::filesystem::remove(dump);
  if (!run_quietly(game_binary() + " --headless --frames 1 --data-dir " + data_dir +
                   " --dump-state " + dump)
           .finished)
    return nullptr;
  auto text = read_whole_file(dump);
  if (!text) return nullptr;
  return nlohmann::json::parse(*text);
}

std::string under_strace(const std::string& options, const std::string& command) {
  return "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace " + options + " " +
         command;
}

std::string kill_at(const std::string& call, int nth, bool every_thread) {
  // For "fsync", 3 and true: -f -o /dev/null -e inject=fsync:signal=SIGKILL:when=3.
  return std::string(every_thread ? "-f " : "") + "-o /dev/null -e inject=" + call +
         ":signal=SIGKILL:when=" + std::to_string(nth);
}

bool strace_installed() { return std::system("strace -V >/dev/null 2>&1") == 0; }

int wanted_kills(int by_default) {
  const char* n = std::getenv("GLYPHFALL_KILLS");
  // Unset, non-numeric, zero or negative values give by_default.
  return n && std::atoi(n) > 0 ? std::atoi(n) : by_default;
}

void copy_folder_afresh(const std::string& from, const std::string& to) {
  std::filesystem::remove_all(to);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}
