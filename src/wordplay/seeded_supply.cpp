/*
 * Computes tiles from a seed by arithmetic alone, keeping no state, so they can be asked for in
 * any order.
 */
#include "wordplay/seeded_supply.h"

#include "wordplay/board.h"
#include "wordplay/letters.h"

namespace {
uint64_t mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

BoardLetter seeded_tile(uint64_t seed, int language, int column, int index) {
  // Each column has 4096 inputs of its own, so tiles of one seed never share one while index is 0
  // to 4095: column 1, index 2 gives 4099.
  uint64_t h = mix(seed + 0x9e3779b97f4a7c15ULL * (uint64_t(column) * 4096 + uint64_t(index) + 1));
  // The same ranges the generator draws from (letters.h).
  int draw = static_cast<int>((h & 0xffffffffULL) % (language == 1 ? 771 : 1001));
  // The colour uses the upper 32 bits because the letter has used the lower ones.
  return {language == 1 ? letter_for_draw_NO(draw) : letter_for_draw_EN(draw),
          static_cast<int>((h >> 32) % 5)};
}

std::vector<BoardLetter> seeded_board(uint64_t seed, int language) {
  std::vector<BoardLetter> tiles;
  for (int c = 0; c < board_columns; ++c)
    for (int k = 0; k < board_rows; ++k) tiles.push_back(seeded_tile(seed, language, c, k));
  return tiles;
}
