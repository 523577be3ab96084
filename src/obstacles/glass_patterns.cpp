/*
 * Holds the glass layouts as rows of text and hands one out by its index. create_glass reads a
 * cell as [row][column]: a dot is left bare, any other mark gets a pane, and L gets a lock as
 * well. In the fourth layout, index 3, the cell at row 3, column 3 is the lock in the middle.
 */
#include "obstacles/glass_patterns.h"

namespace {

// clang-format off
constexpr std::array<glass_rows, glass_pattern_count> patterns = {{
    {".......", "...G...", "..GGG..", ".GGGGG.", "..GGG..", "...G...", "......."},  // level 16
    {".......", ".GGG...", ".GGG...", ".GLLLG.", "...GGG.", "...GGG.", "......."},  // level 17
    {".......", "G......", "GG.....", "GGG....", "GGGG...", "GGGGG..", "GGGGGG."},  // level 21
    {"LG...GL", "GG...GG", "..GGG..", "..GLG..", "..GGG..", "GG...GG", "LG...GL"},  // level 25
    {"GGGGGGG", "G.....G", "G.....G", "G.....G", "G.....G", "G.....G", "LLLLLLL"},  // level 27
    {"GGGG...", "GGG....", "GG.....", "G.....G", ".....GG", "....GGG", "...GGGG"},  // level 31
    {"..GGG..", ".G...G.", ".....G.", "..GGG..", ".....G.", ".G...G.", "..GGG.."},  // level 34
    {".GGGGG.", ".G...G.", "..L.L..", "...L...", "..L.L..", ".G...G.", ".GGGGG."},  // level 35
    {"GGG.GGG", "G.G.G.G", "GGGGGGG", "..G.G..", "GGGGGGG", "G.G.G.G", "GGG.GGG"},  // level 38
    {".......", ".......", ".......", "...G...", "..GGG..", ".GGGGG.", "GGGGGGG"},  // level 40
    {".......", "..GGG..", ".GLLLG.", ".GLLLG.", ".GLLLG.", "..GGG..", "......."},  // level 43
    {"..GGG..", ".GGGGG.", ".G.G.G.", ".GGGGG.", "..GGG..", "..G.G..", "......."},  // level 46
    {"...G...", "..GGG..", ".GLGLG.", "GL.L.LG", ".GLGLG.", ".G.G.G.", ".G.G.G."},  // level 50
}};
// clang-format on

}  // namespace

// The index is a place in the table, not a level number: 0 is level 16's layout and 12 is level
// 50's. The pointer leads into a constant table, so it stays valid and is not the caller's to
// free.
const glass_rows* glass_pattern(int pattern) {
  // Checked before the cast, which would turn a negative index into a huge one.
  if (pattern < 0 || pattern >= glass_pattern_count) return nullptr;
  return &patterns[static_cast<size_t>(pattern)];
}
