#pragma once
// How a file's owner and mode read in a message: "owner root (uid 0), mode
// 0600".

#include <sys/stat.h>

#include <string>

std::string owner_text(const struct stat& st);
// The same for a path (not followed when it is a link); "" when it is gone.
std::string owner_text(const std::string& path);
