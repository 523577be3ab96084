#pragma once
#include <string>

// The per-user folder for the game's files (created, owner-only), or "" when
// the system has none.
std::string default_data_dir();
// A new empty folder under the system's temporary folder, or "" on failure.
std::string make_temp_dir(const std::string& prefix);
void remove_tree(const std::string& path);
