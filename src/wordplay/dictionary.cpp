/*
 * Compares texts by character code and finds a word by binary search. search_strings_binary
 * converts the word to the list's one-byte form, takes the block of words of that length and
 * halves it with game_strcmp, so the block must be sorted by that same comparison.
 */
#include "wordplay/dictionary.h"

#include "platform/gfx/utf8.h"

int game_strcmp(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Where char is signed, bytes above 127 would otherwise count as negative and sort before A.
    int ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca - cb;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int game_strcmp_utf8(std::string_view a, std::string_view b) {
  std::u32string x = utf8_decode(a), y = utf8_decode(b);
  size_t n = x.size() < y.size() ? x.size() : y.size();
  for (size_t i = 0; i < n; ++i)
    if (x[i] != y[i]) return static_cast<int>(x[i]) - static_cast<int>(y[i]);
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}

int search_strings_binary(const Dictionary& dictionary, std::string_view word) {
  std::string key;
  if (!utf8_to_bytes(word, &key)) return 0;
  // Only words of the key's length can equal it, and the list keeps those
  // side by side in game_strcmp order.
  const std::string_view words = dictionary.words_of_length(key.size());
  const size_t width = key.size();
  // Signed, so that a length without words gives top = -1 and skips the loop.
  int64_t bottom = 0, top = static_cast<int64_t>(dictionary.signatures_of_length(width).size()) - 1;
  while (bottom <= top) {
    int64_t mid = (bottom + top) / 2;
    // Words lie end to end without separators: with width 5, word 3 is bytes 15 to 19.
    int c = game_strcmp(words.substr(static_cast<size_t>(mid) * width, width), key);
    if (c == 0) return 1;
    if (c > 0)
      top = mid - 1;
    else
      bottom = mid + 1;
  }
  return 0;
}
