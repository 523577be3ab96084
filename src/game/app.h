#pragma once
#include "game/command_line.h"

// The exit code of a run that found another one on its data folder.
constexpr int exit_folder_in_use = 3;
// The exit code of a run that found the game's data missing or incomplete.
constexpr int exit_no_data = 4;

// Runs the game as the command line asks: in a window, or headless.
int run_app(const CommandLine& cl);
