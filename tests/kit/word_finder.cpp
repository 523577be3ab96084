/*
 * Searches the dictionary by brute force for words the board's tiles can spell, in free order and
 * with each tile used at most once. One search returns the cells to press; the other works from a
 * list of letters and colours and also scores its find. Both read a dictionary word as one byte
 * per letter and turn bytes into UTF-8 only to match tiles or to hand back the result.
 */
#include "kit/word_finder.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/gfx/utf8.h"
#include "wordplay/board.h"
#include "wordplay/dictionary.h"

std::vector<Cell> find_word(Kit& kit, size_t max_length) {
  std::map<std::string, std::vector<Cell>> by_letter;
  for (int c = 0; c < board_columns; ++c)
    for (int r = 0; r < board_rows; ++r)
      if (auto* t = dynamic_cast<obj_letter*>(tile_at(kit, {c, r})))
        by_letter[t->letter].push_back({c, r});
  const Dictionary& d = kit.game().dictionary;
  std::vector<Cell> best;
  for (size_t i = 0; i < d.size(); ++i) {
    std::string_view raw = d.raw(i);
    // A word must be strictly longer than the best so far, so among equal lengths the first in
    // dictionary order stays.
    if (raw.size() < 3 || raw.size() > max_length || raw.size() <= best.size()) continue;
    std::map<std::string, size_t> used;
    std::vector<Cell> cells;
    bool fits = true;
    for (char ch : raw) {
      std::string letter = utf8_encode(static_cast<char32_t>(static_cast<unsigned char>(ch)));
      auto it = by_letter.find(letter);
      // Counts the tiles of this letter already taken: a second L gets the second L cell, and the
      // word fails if there is only one.
      size_t& n = used[letter];
      if (it == by_letter.end() || n >= it->second.size()) {
        fits = false;
        break;
      }
      cells.push_back(it->second[n++]);
    }
    if (fits) best = cells;
  }
  return best;
}

BestWord best_word_by_scan(const Dictionary& d, const std::vector<BoardLetter>& tiles,
                           bool colour_bonus) {
  std::array<int, 256> all{};
  std::array<std::array<int, 256>, 5> by_colour{};
  for (const BoardLetter& t : tiles) {
    std::string b;
    if (!utf8_to_bytes(t.letter, &b) || b.size() != 1) continue;
    unsigned char c = static_cast<unsigned char>(b[0]);
    ++all[c];
    if (t.colour >= 0 && t.colour < 5) ++by_colour[t.colour][c];
  }
  // The counts come in by value, so each word uses up its own copy.
  auto spells = [](std::string_view w, std::array<int, 256> have) {
    for (char ch : w)
      if (--have[static_cast<unsigned char>(ch)] < 0) return false;
    return true;
  };
  // Every word, shortest first, each read letter by letter.
  std::string_view best;
  int best_points = 0, best_colour = -1;
  // No more letters than a player may select.
  for (size_t length = 3; length <= std::min(d.longest(), longest_playable_word); ++length) {
    const std::string_view words = d.words_of_length(length);
    for (size_t at = 0; at < words.size(); at += length) {
      const std::string_view w = words.substr(at, length);
      if (!spells(w, all)) continue;
      int colour = -1;
      for (int c = 0; colour_bonus && c < 5 && colour < 0; ++c)
        if (spells(w, by_colour[c])) colour = c;
      // HOUSE scores 500 in mixed colours and 1000 when one colour holds all five letters.
      const int points = static_cast<int>(length) * (colour >= 0 ? 200 : 100);
      // Longest, then most points, then first by the game's comparison.
      if (length > best.size() || points > best_points ||
          (points == best_points && game_strcmp(w, best) < 0)) {
        best = w;
        best_points = points;
        best_colour = colour;
      }
    }
  }
  std::u32string cps;
  for (char c : best) cps.push_back(static_cast<unsigned char>(c));
  return best.empty() ? BestWord{} : BestWord{utf8_encode(cps), best_points, best_colour};
}
