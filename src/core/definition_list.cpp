/*
 * Checks a definitions text once, then answers lookups straight from it. take keeps the whole text
 * and the offset of each word's line, and senses runs a binary search over those offsets, cutting
 * words and senses out as views. The lookups rely on what take enforces: strictly ascending words,
 * and a tab with something after it on each line kept.
 */
#include "core/definition_list.h"

void DefinitionList::clear() {
  text_.clear();
  text_.shrink_to_fit();
  starts_.clear();
  starts_.shrink_to_fit();
}

bool DefinitionList::take(std::string text) {
  clear();
  // Line starts are stored as 32-bit offsets.
  if (text.size() > UINT32_MAX) return false;
  size_t pos = text.find('\n');
  if (pos == std::string::npos || std::string_view(text).substr(0, pos) != header) return false;
  std::vector<uint32_t> starts;
  std::string_view previous;
  for (++pos; pos < text.size();) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(pos, end - pos);
    if (!line.empty()) {
      size_t tab = line.find('\t');
      // UTF-8 bytes compare as their code points do.
      if (tab == 0 || tab == std::string_view::npos || tab + 1 == line.size()) return false;
      std::string_view word = line.substr(0, tab);
      // An equal word fails too, so the search has at most one match.
      if (!starts.empty() && !(previous < word)) return false;
      previous = word;
      starts.push_back(static_cast<uint32_t>(pos));
    }
    pos = end + 1;
  }
  // Offsets stay right when the string is moved, where views into it might not.
  text_ = std::move(text);
  starts_ = std::move(starts);
  return true;
}

std::string_view DefinitionList::line_word(size_t i) const {
  std::string_view rest = std::string_view(text_).substr(starts_[i]);
  return rest.substr(0, rest.find('\t'));
}

std::string_view DefinitionList::line_rest(size_t i) const {
  std::string_view rest = std::string_view(text_).substr(starts_[i]);
  rest = rest.substr(rest.find('\t') + 1);
  return rest.substr(0, rest.find('\n'));
}

std::vector<std::string> DefinitionList::senses(std::string_view word) const {
  for (int hop = 0; hop < 2; ++hop) {
    size_t lo = 0, hi = starts_.size();
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      if (line_word(mid) < word)
        lo = mid + 1;
      else
        hi = mid;
    }
    if (lo == starts_.size() || line_word(lo) != word) return {};
    std::string_view rest = line_rest(lo);
    if (rest.front() == '=') {
      // Only one step: a base names its own senses.
      word = rest.substr(1);
      // For CATS with =CAT the second pass looks up CAT; if that line starts with = as well, the
      // loop runs out and the result is empty.
      continue;
    }
    std::vector<std::string> out;
    while (!rest.empty()) {
      size_t tab = rest.find('\t');
      std::string_view sense = rest.substr(0, tab);
      if (!sense.empty() && sense.front() != '=') out.emplace_back(sense);
      rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    }
    return out;
  }
  return {};
}
