#pragma once
#include "core/command_line.h"

// Runs the game as the command line asks: in a window, or headless.
int run_app(const CommandLine& cl);
