#pragma once
#include <string>

// The folder holding the running program (no trailing slash), or "" when the
// system cannot say.
std::string program_dir();
