#pragma once
// Where the hidden snakes lie: straight lines of free cells on the 7 x 7
// board, drawn at random without overlap.

#include <array>
#include <optional>
#include <vector>

class Game;

// One snake: the head cell, the body's span along one axis (+/- length or 0),
// the length and how many of its segments are not yet hit.
struct snake_record {
  int head_column = 0;
  int head_row = 0;
  int column_span = 0;
  int row_span = 0;
  int length = 0;
  int segments_left = 0;
};

// The longest snake the board holds.
constexpr int snake_max_length = 7;

// Cells of the board during placement, indexed [column][row]: 1 free, 0 taken.
using placement_grid = std::array<std::array<int, 7>, 7>;

struct snake_cell {
  int column, row;
};

// Cell k of the body, counted from the head.
snake_cell cell_of(const snake_record& r, int k);
// The direction the head faces, in degrees counter-clockwise (0 right, 90 up):
// away from the body.
int head_dir(const snake_record& r);

// Turns the spans `turns` quarter turns clockwise on screen; the rest is copied.
snake_record rotate_snake(const snake_record& r, int turns);
// Tries one snake from a random head cell in the four directions; marks its
// cells taken when it fits.
std::optional<snake_record> place_snake(Game& g, int length, placement_grid& grid);
// Places one snake per length, in order, starting over until all fit. A set
// that cannot fit ends after many attempts with the fullest one found.
std::vector<snake_record> place_snakes(Game& g, const std::vector<int>& lengths);
