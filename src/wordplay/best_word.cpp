#include "wordplay/best_word.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/game.h"
#include "platform/gfx/utf8.h"
#include "wordplay/board.h"
#include "wordplay/tile.h"

namespace {
constexpr int colours = 5;
constexpr int shortest_word = 3;

// How many of each character code some tiles hold.
using Counts = std::array<int, 256>;

// Whether tiles with these counts spell the word: each character is used no
// more often than the tiles hold it. Counts the word's characters in a small
// table of its own, so no copy of the tiles' counts is made per word.
bool spells(std::string_view word, const Counts& have) {
  unsigned char used[256] = {};
  bool fits = true;
  for (char ch : word) {
    const auto c = static_cast<unsigned char>(ch);
    if (++used[c] > have[c]) fits = false;
  }
  return fits;
}

std::string to_utf8(std::string_view raw) {
  std::u32string cps;
  for (char c : raw) cps.push_back(static_cast<unsigned char>(c));
  return utf8_encode(cps);
}
}  // namespace

BestWord find_best_word(const Dictionary& d, const std::vector<BoardLetter>& tiles,
                        bool colour_bonus) {
  Counts all{};
  std::array<Counts, colours> by_colour{};
  std::string all_raw, colour_raw[colours];
  for (const BoardLetter& t : tiles) {
    std::string b;
    // One character of code 0-255 is a letter a tile can show.
    if (!utf8_to_bytes(t.letter, &b) || b.size() != 1 ||
        (letter_signature(b) & signature_outside_alphabet))
      continue;
    unsigned char c = static_cast<unsigned char>(b[0]);
    ++all[c];
    all_raw += b;
    if (t.colour >= 0 && t.colour < colours) {
      ++by_colour[t.colour][c];
      colour_raw[t.colour] += b;
    }
  }
  const LetterSignature have = letter_signature(all_raw);
  LetterSignature colour_have[colours];
  for (int c = 0; c < colours; ++c) colour_have[c] = letter_signature(colour_raw[c]);

  // A word longer than the tiles a player may select is never offered.
  size_t length = std::min({d.longest(), all_raw.size(), longest_playable_word});
  for (; length >= shortest_word; --length) {
    const std::string_view words = d.words_of_length(length);
    const auto sigs = d.signatures_of_length(length);
    size_t first_fit = sigs.size();
    for (size_t k = 0; k < sigs.size(); ++k) {
      if (sigs[k] & ~have) continue;
      const std::string_view w = words.substr(k * length, length);
      // The first word in order that one colour spells outscores every other.
      if (colour_bonus)
        for (int c = 0; c < colours; ++c)
          if (!(sigs[k] & ~colour_have[c]) && spells(w, by_colour[c]))
            return {to_utf8(w), static_cast<int>(length) * 200, c};
      if (first_fit == sigs.size() && spells(w, all)) {
        first_fit = k;
        if (!colour_bonus) break;
      }
    }
    if (first_fit < sigs.size())
      return {to_utf8(words.substr(first_fit * length, length)), static_cast<int>(length) * 100,
              -1};
  }
  return {};
}

std::vector<BoardLetter> board_letters(Game& g) {
  std::vector<BoardLetter> out;
  // Tiles still waiting above the board cannot be pressed yet.
  for (parent_letter* t : g.rt.all<parent_letter>())
    if (t->type == 0 && !t->letter.empty() && t->y > board_entry_y)
      out.push_back({t->letter, t->letter_color});
  return out;
}

BestWord board_best_word(Game& g) {
  // The bonus level scores no colour bonus.
  return find_best_word(g.dictionary, board_letters(g), g.level_type != LevelType::bonus);
}
