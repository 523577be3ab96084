#pragma once
// The word list of one language, held compactly: every word in one byte
// buffer (each character one byte, its code 0-255, so Æ Ø Å are 198 216
// 197) with an offset table. Words are in file order, which is the order
// of game_strcmp. The game keeps the current language's list as the global
// `dictionary`; wordplay/ looks words up in it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Dictionary {
 public:
  void clear();
  void reserve(size_t words, size_t bytes);
  // Appends a UTF-8 word; false (and nothing appended) when a character is
  // outside codes 0-255, which no board can spell.
  bool append_utf8(std::string_view word);
  size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
  bool empty() const { return size() == 0; }
  std::string_view raw(size_t i) const;  // one byte per character
  std::string word(size_t i) const;      // UTF-8
  size_t memory_bytes() const { return chars_.capacity() + starts_.capacity() * sizeof(uint32_t); }

 private:
  std::string chars_;
  std::vector<uint32_t> starts_;  // starts_[i]..starts_[i+1] is word i
};

// Text with each character as one byte of its code; false when a character
// lies above 255.
bool utf8_to_bytes(std::string_view utf8, std::string* out);
