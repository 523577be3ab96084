#pragma once
// The glass patterns that glass levels lay over the board.

#include <array>
#include <string_view>

constexpr int glass_pattern_count = 13;

// One pattern, row 0 first, each row written from column 0: 'G' a pane,
// 'L' a pane with a lock on it, '.' nothing.
using glass_rows = std::array<std::string_view, 7>;

// The rows of pattern `pattern`, or nullptr outside 0-12.
const glass_rows* glass_pattern(int pattern);
