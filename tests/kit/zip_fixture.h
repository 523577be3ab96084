#pragma once
// Builds small zip archives for tests, including ones a careful reader must
// refuse.

#include <string>
#include <utility>
#include <vector>

struct TestZipEntry {
  std::string name, content;
  bool symlink = false;  // marked as a Unix symbolic link
  bool stored = false;   // kept uncompressed, so its bytes can be found in the file
};

// Writes an archive with the given (name, content) entries; false on error.
bool write_test_zip(const std::string& path,
                    const std::vector<std::pair<std::string, std::string>>& entries);
bool write_test_zip_entries(const std::string& path, const std::vector<TestZipEntry>& entries);
