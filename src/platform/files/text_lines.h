#pragma once
// A text cut into its lines.

#include <string_view>
#include <vector>

// Every piece of `text` between its newlines, without them: n newlines give
// n + 1 lines, the last one empty when the text ends with a newline.
std::vector<std::string_view> split_lines(std::string_view text);
