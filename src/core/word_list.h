#pragma once
// The word list of one language, held compactly: each character one byte
// (its code 0-255, so Æ Ø Å are 198 216 197), and the words kept by length,
// every length in one buffer of fixed-width records in the order of
// game_strcmp. No offset table is needed, and beside each word sits its
// letter signature, which lets the best-word search pass over most words
// without reading them. The game keeps the current language's list as the
// global `dictionary`; wordplay/ looks words up in it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Dictionary {
 public:
  void clear();
  // Appends a UTF-8 word; false (and nothing appended) when a character is
  // outside codes 0-255, which no board can spell. Words of one length must
  // come in game_strcmp order, as the word files hold them.
  bool append_utf8(std::string_view word);
  // Gives back the room that growing the buffers left over; called once the
  // whole list is read.
  void finish();
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Word i counting by length, then in game_strcmp order (one byte per
  // character); the words of one length keep their file order.
  std::string_view raw(size_t i) const;
  std::string word(size_t i) const;  // UTF-8
  // Every word of `length` characters, back to back, and their signatures.
  size_t longest() const { return groups_.empty() ? 0 : groups_.size() - 1; }
  std::string_view words_of_length(size_t length) const;
  std::span<const uint64_t> signatures_of_length(size_t length) const;
  size_t memory_bytes() const;

 private:
  struct Group {
    std::string chars;
    std::vector<uint64_t> signatures;
  };
  std::vector<Group> groups_;  // by length
  size_t size_ = 0;
};

// Which letters of the game's alphabets (A-Z, Æ, Ø, Å) a text (one byte per
// character) holds and, up to a few, how many of each. Counting is
// monotone, so a word that some letters can spell has a signature within
// theirs: (word & ~letters) == 0. A character outside the alphabets sets
// a bit of its own.
uint64_t letter_signature(std::string_view raw);
constexpr uint64_t signature_outside_alphabet = uint64_t{1} << 63;

// Text with each character as one byte of its code; false when a character
// lies above 255.
bool utf8_to_bytes(std::string_view utf8, std::string* out);
