/*
 * Words a file's owner and mode for messages; the path form takes an lstat and hands it on.
 */
#include "platform/files/owner_text.h"

#include <pwd.h>

#include <cstdio>
#include <vector>

std::string owner_text(const struct stat& st) {
  std::string who = "uid " + std::to_string(st.st_uid);
  struct passwd pw {};
  struct passwd* found = nullptr;
  // Backs the strings `pw` points to, so it must outlive the use of pw_name.
  std::vector<char> buf(16384);
  if (::getpwuid_r(st.st_uid, &pw, buf.data(), buf.size(), &found) == 0 && found)
    who = std::string(found->pw_name) + " (" + who + ")";
  // Masking drops the file type: 0100600 prints as 0600.
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
  return "owner " + who + ", mode " + mode;
}

std::string owner_text(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "";
  return owner_text(st);
}
