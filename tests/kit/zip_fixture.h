#pragma once
// Builds small zip archives for tests, including ones a careful reader must
// refuse.

#include <string>
#include <utility>
#include <vector>

// Writes an archive with the given (name, content) entries; false on error.
bool write_test_zip(const std::string& path,
                    const std::vector<std::pair<std::string, std::string>>& entries);
