#pragma once
// The word list of one language, held compactly: each character one byte
// (its code 0-255, so Æ Ø Å are 198 216 197), and the words kept by length,
// every length in one buffer of fixed-width records in the order of
// game_strcmp. No offset table is needed, and beside each word sits its
// letter signature, which lets the best-word search pass over most words
// without reading them. The game keeps the current language's list as the
// global `dictionary`; wordplay/ looks words up in it.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/byte_store.h"

// The longest word a player can build: no more tiles can be selected.
constexpr size_t longest_playable_word = 14;

// Which letters a word holds, as bits; see letter_signature.
using LetterSignature = uint32_t;

class Dictionary {
 public:
  void clear();
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Word i counting by length, then in game_strcmp order (one byte per
  // character); the words of one length keep their file order.
  std::string_view raw(size_t i) const;
  std::string word(size_t i) const;  // UTF-8
  // Every word of `length` characters, back to back, and their signatures.
  size_t longest() const { return groups_.empty() ? 0 : groups_.size() - 1; }
  std::string_view words_of_length(size_t length) const;
  std::span<const LetterSignature> signatures_of_length(size_t length) const;
  size_t memory_bytes() const;

 private:
  friend class DictionaryBuilder;
  struct Group {
    ByteStore chars;
    ByteStore signatures;  // LetterSignature each
    size_t count() const { return signatures.size() / sizeof(LetterSignature); }
  };
  std::vector<Group> groups_;  // by length
  size_t size_ = 0;
};

// Collects a word list as it is read, each length straight into the buffer
// that holds it in the Dictionary, which grows without copying the words
// read before.
class DictionaryBuilder {
 public:
  DictionaryBuilder() = default;
  // Writes the list over the memory of `old`, whose words are let go: the
  // pages the system has given it once are not given anew, nor handed back
  // (the memory past the new list's words is, at finish).
  explicit DictionaryBuilder(Dictionary old);
  // Adds a UTF-8 word; false (and nothing added) when no board can spell
  // it: a character outside codes 0-255, or more letters than
  // longest_playable_word. A longer word is refused before anything is
  // copied, so one huge line in a word file costs nothing. Words of one
  // length must come in game_strcmp order, as the word files hold them.
  bool add_utf8(std::string_view word);
  // Adds the word of each line of `lines`, which are whole lines each ending
  // in '\n' (a CR before it is no part of the word), as add_utf8 would one
  // by one; a blank line holds no word. Returns how many lines were not
  // blank. The lines are split and the plain ones kept in one pass, with no
  // call a line: a word file is read this way.
  size_t add_lines(std::string_view lines);
  size_t size() const { return size_; }
  // The list so far; the builder is left empty.
  Dictionary finish();

 private:
  bool add_decoded(std::string_view word);
  void keep_plain(const char* chars, size_t length);
  void keep(size_t length, const unsigned char* chars);
  // The words of each length are kept first, their signatures counted after
  // them, a length at a time.
  void sign_new_words();
  std::array<Dictionary::Group, longest_playable_word + 1> groups_;
  std::array<size_t, longest_playable_word + 1> unsigned_{};  // words kept, not signed yet
  size_t size_ = 0;
};

// Which letters of the game's alphabets (A-Z, Æ, Ø, Å) a text (one byte per
// character) holds and, for the commonest letters, whether twice. Counting
// is monotone, so a word that some letters can spell has a signature within
// theirs: (word & ~letters) == 0; the converse does not hold, so a search
// still counts the letters of the words that pass. A character outside the
// alphabets sets a bit of its own.
LetterSignature letter_signature(std::string_view raw);
constexpr LetterSignature signature_outside_alphabet = LetterSignature{1} << 31;

// Text with each character as one byte of its code; false when a character
// lies above 255.
bool utf8_to_bytes(std::string_view utf8, std::string* out);
