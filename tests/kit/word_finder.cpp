#include "kit/word_finder.h"

#include <map>

#include "platform/gfx/utf8.h"
#include "wordplay/board.h"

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
    if (raw.size() < 3 || raw.size() > max_length || raw.size() <= best.size()) continue;
    std::map<std::string, size_t> used;
    std::vector<Cell> cells;
    bool fits = true;
    for (char ch : raw) {
      std::string letter = utf8_encode(static_cast<char32_t>(static_cast<unsigned char>(ch)));
      auto it = by_letter.find(letter);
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
