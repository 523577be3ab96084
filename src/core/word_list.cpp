#include "core/word_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/gfx/utf8.h"

namespace {
constexpr unsigned char second_bit_letters[] = {'E', 'A', 'T', 'R', 'N', 'S'};
constexpr int first_bits = 25;  // the letters with a first-copy bit

// What each character code adds to a signature: the bit of its letter's
// first copy (or the outside bit), and 1 in the eight-bit count of its
// letter when that letter has a second-copy bit. Adding counts and or-ing
// bits, unlike counting each letter in turn, leaves no character waiting
// for the one before it.
struct SignatureTable {
  LetterSignature first[256] = {};
  uint64_t count[256] = {};
};

constexpr SignatureTable make_signature_table() {
  SignatureTable t;
  // The game's alphabets: A-Z, Æ, Ø, Å.
  unsigned char letters[29] = {};
  for (int i = 0; i < 26; ++i) letters[i] = static_cast<unsigned char>('A' + i);
  letters[26] = 198;
  letters[27] = 216;
  letters[28] = 197;
  // A first copy of Q, X, Z or Æ gets no bit: few words hold them, and their
  // bits serve better counting second copies of the most common letters,
  // which long words on a full board run out of. The search still counts.
  const unsigned char no_first_bit[] = {'Q', 'X', 'Z', 198};
  for (int c = 0; c < 256; ++c) t.first[c] = signature_outside_alphabet;
  int bit = 0;
  for (unsigned char c : letters) {
    bool first = true;
    for (unsigned char n : no_first_bit) first = first && n != c;
    t.first[c] = first ? LetterSignature{1} << bit++ : 0;
  }
  if (bit != first_bits) throw "the first-copy bits are miscounted";  // at compile time
  for (int k = 0; k < 6; ++k) t.count[second_bit_letters[k]] = uint64_t{1} << (8 * k);
  return t;
}
constexpr SignatureTable signature_table = make_signature_table();
static_assert(first_bits + std::size(second_bit_letters) == 31);
static_assert(signature_outside_alphabet == LetterSignature{1} << 31);

// Builds the signature of a text a character at a time. Eight bits a letter
// hold the count of up to 255 characters.
struct SignatureCounter {
  void add(unsigned char c) {
    sig |= signature_table.first[c];
    counts += signature_table.count[c];
  }
  LetterSignature value() const {
    // The top bit of each count's byte set where the count is 2 or more,
    // then each count's bit k moved down to bit k.
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F, top = 0x808080808080;
    const uint64_t twice = counts & 0xFEFEFEFEFEFE;
    const uint64_t m = ((((twice & low7) + low7) | twice) & top) >> 7;
    const uint64_t bits = (m | m >> 7 | m >> 14 | m >> 21 | m >> 28 | m >> 35) & 0x3F;
    return sig | static_cast<LetterSignature>(bits) << first_bits;
  }
  LetterSignature sig = 0;
  uint64_t counts = 0;
};
}  // namespace

LetterSignature letter_signature(std::string_view raw) {
  SignatureCounter counter;
  if (raw.size() <= 255) {
    for (char ch : raw) counter.add(static_cast<unsigned char>(ch));
    return counter.value();
  }
  // A longer text (never a word, at most a board's tiles) is counted in
  // parts, each count kept at 2 at most between them.
  for (size_t start = 0; start < raw.size(); start += 255) {
    for (char ch : raw.substr(start, 255)) counter.add(static_cast<unsigned char>(ch));
    for (int k = 0; k < 6; ++k) {
      const uint64_t field = uint64_t{0xFF} << (8 * k);
      if ((counter.counts & field) > (uint64_t{2} << (8 * k)))
        counter.counts = (counter.counts & ~field) | (uint64_t{2} << (8 * k));
    }
  }
  return counter.value();
}

void Dictionary::clear() {
  groups_.clear();
  groups_.shrink_to_fit();
  size_ = 0;
}

bool utf8_to_bytes(std::string_view utf8, std::string* out) {
  out->clear();
  // Plain ASCII needs no decoding: the common case for English.
  bool ascii = true;
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  if (ascii) {
    out->assign(utf8);
    return true;
  }
  for (char32_t c : utf8_decode(utf8)) {
    if (c > 255) return false;
    out->push_back(static_cast<char>(c));
  }
  return true;
}

namespace {
// The word as one byte per character, for the common case of plain ASCII
// and two-byte sequences; false when that case does not cover it.
bool quick_bytes(std::string_view word, unsigned char* out, size_t* n) {
  size_t k = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    auto c = static_cast<unsigned char>(word[i]);
    if (c >= 0x80) {
      if ((c & 0xE0) != 0xC0 || i + 1 == word.size()) return false;
      const auto next = static_cast<unsigned char>(word[i + 1]);
      if ((next & 0xC0) != 0x80) return false;
      const unsigned code = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
      if (code > 255) return false;
      c = static_cast<unsigned char>(code);
      ++i;
    }
    out[k++] = c;
  }
  *n = k;
  return true;
}

// How many bytes of a text start a character: all but the continuation
// bytes (10xxxxxx).
size_t character_starts(std::string_view text) {
  size_t starts = 0;
  for (char ch : text) starts += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return starts;
}

// The signatures of `count` words of N characters each, back to back: one
// loop of a fixed length a word, unrolled, so nothing in it waits on where a
// word ends.
template <size_t N>
void sign_words(const unsigned char* chars, size_t count, char* out) {
  for (size_t k = 0; k < count; ++k, chars += N, out += sizeof(LetterSignature)) {
    SignatureCounter counter;
    for (size_t i = 0; i < N; ++i) counter.add(chars[i]);
    const LetterSignature sig = counter.value();
    std::memcpy(out, &sig, sizeof sig);
  }
}

using WordSigner = void (*)(const unsigned char*, size_t, char*);
template <size_t... N>
constexpr std::array<WordSigner, sizeof...(N)> word_signers(std::index_sequence<N...>) {
  return {&sign_words<N>...};
}
constexpr auto sign_words_of_length =
    word_signers(std::make_index_sequence<longest_playable_word + 1>{});
}  // namespace

DictionaryBuilder::DictionaryBuilder(Dictionary old) {
  for (size_t length = 0; length < std::min(old.groups_.size(), groups_.size()); ++length) {
    groups_[length] = std::move(old.groups_[length]);
    groups_[length].chars.rewind();
    groups_[length].signatures.rewind();
  }
}

void DictionaryBuilder::sign_new_words() {
  for (size_t length = 0; length < groups_.size(); ++length) {
    const size_t count = unsigned_[length];
    if (count == 0) continue;
    Dictionary::Group& g = groups_[length];
    g.signatures.reserve_more(count * sizeof(LetterSignature));
    sign_words_of_length[length](
        reinterpret_cast<const unsigned char*>(g.chars.end()) - count * length, count,
        g.signatures.end());
    g.signatures.commit(count * sizeof(LetterSignature));
    unsigned_[length] = 0;
  }
}

bool DictionaryBuilder::add_utf8(std::string_view word) {
  // Most words are plain ASCII and no longer than a board allows: their
  // bytes go straight to the end of their length's buffer.
  const size_t n = word.size();
  if (n <= longest_playable_word) {
    Dictionary::Group& g = groups_[n];
    g.chars.reserve_more(n);
    auto* out = reinterpret_cast<unsigned char*>(g.chars.end());
    unsigned high = 0;
    for (size_t i = 0; i < n; ++i) {
      const auto c = static_cast<unsigned char>(word[i]);
      out[i] = c;
      high |= c;
    }
    if (!(high & 0x80)) {
      g.chars.commit(n);
      ++unsigned_[n];
      ++size_;
      return true;
    }
  }
  return add_decoded(word);
}

namespace {
// The line scan reads 8 bytes as one number, the first byte lowest.
static_assert(std::endian::native == std::endian::little);
constexpr uint64_t byte_ones = 0x0101010101010101, byte_tops = 0x8080808080808080;

uint64_t eight_bytes(const char* p) {
  uint64_t x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

// Where the first '\n' among the 8 bytes of x is, or 8. The zero-byte test
// can mark a byte above a true match, never one below it, so the lowest mark
// is exact.
unsigned newline_at(uint64_t x) {
  const uint64_t y = x ^ (byte_ones * '\n');
  const uint64_t match = (y - byte_ones) & ~y & byte_tops;
  return match ? static_cast<unsigned>(std::countr_zero(match)) / 8 : 8;
}

// A line's end is looked for this far at once; a longer line holds no word
// a board can spell (two bytes a letter at most, and a CR).
constexpr size_t scan_bytes = 32;
static_assert(scan_bytes > 2 * longest_playable_word + 1);
}  // namespace

size_t DictionaryBuilder::add_lines(std::string_view lines) {
  const char* p = lines.data();
  const char* const end = p + lines.size();
  size_t filled = 0;
  while (p < end) {
    if (end - p < static_cast<ptrdiff_t>(scan_bytes)) {
      // The last few lines: one at a time.
      const void* newline = std::memchr(p, '\n', static_cast<size_t>(end - p));
      const char* line_end = newline ? static_cast<const char*>(newline) : end;
      std::string_view word(p, static_cast<size_t>(line_end - p));
      if (!word.empty() && word.back() == '\r') word.remove_suffix(1);
      if (!word.empty()) {
        ++filled;
        add_utf8(word);
      }
      p = newline ? line_end + 1 : end;
      continue;
    }
    // The line's length and whether any of its bytes is past ASCII, from
    // 8 bytes at a time.
    size_t n = scan_bytes;
    uint64_t high = 0;
    for (size_t k = 0; k < scan_bytes; k += 8) {
      const uint64_t x = eight_bytes(p + k);
      const unsigned at = newline_at(x);
      if (at < 8) {
        n = k + at;
        high |= x & ((uint64_t{1} << (8 * at)) - 1) & byte_tops;
        break;
      }
      high |= x & byte_tops;
    }
    if (n == scan_bytes) {
      // Too long for any board: a line, but no word.
      const void* newline = std::memchr(p + n, '\n', static_cast<size_t>(end - p) - n);
      p = newline ? static_cast<const char*>(newline) + 1 : end;
      ++filled;
      continue;
    }
    const char* next = p + n + 1;
    if (n > 0 && p[n - 1] == '\r') --n;
    if (n > 0) {
      ++filled;
      if (high != 0)
        add_decoded(std::string_view(p, n));
      else if (n <= longest_playable_word)
        keep_plain(p, n);
    }
    p = next;
  }
  // Counted while the piece's words are still in the cache.
  sign_new_words();
  return filled;
}

void DictionaryBuilder::keep_plain(const char* chars, size_t length) {
  // 16 bytes are copied, whatever the length, and `length` of them kept:
  // one fixed-size copy instead of a call; the caller has 16 bytes there.
  static_assert(longest_playable_word < 16);
  Dictionary::Group& g = groups_[length];
  g.chars.reserve_more(16);
  std::memcpy(g.chars.end(), chars, 16);
  g.chars.commit(length);
  ++unsigned_[length];
  ++size_;
}

bool DictionaryBuilder::add_decoded(std::string_view word) {
  // A character the board can show takes at most two bytes of UTF-8, and
  // every byte but a continuation starts a character of its own.
  if (word.size() > 2 * longest_playable_word) return false;
  if (word.size() > longest_playable_word && character_starts(word) > longest_playable_word)
    return false;
  unsigned char bytes[2 * longest_playable_word];
  size_t n = 0;
  if (!quick_bytes(word, bytes, &n)) {
    // Anything odd takes the general decoding, so it is judged as always.
    std::string general;
    if (!utf8_to_bytes(word, &general) || general.size() > longest_playable_word) return false;
    n = general.size();
    std::copy(general.begin(), general.end(), bytes);
  }
  if (n > longest_playable_word) return false;
  keep(n, bytes);
  return true;
}

void DictionaryBuilder::keep(size_t length, const unsigned char* chars) {
  groups_[length].chars.append(chars, length);
  ++unsigned_[length];
  ++size_;
}

Dictionary DictionaryBuilder::finish() {
  sign_new_words();
  Dictionary d;
  size_t longest = 0;
  for (size_t length = 0; length < groups_.size(); ++length)
    if (groups_[length].count() > 0) longest = length;
  d.groups_.resize(size_ == 0 ? 0 : longest + 1);
  for (size_t length = 0; length < groups_.size(); ++length) {
    Dictionary::Group& from = groups_[length];
    if (length < d.groups_.size()) {
      from.chars.shrink_to_fit();
      from.signatures.shrink_to_fit();
      d.groups_[length] = std::move(from);
    }
    from = {};
  }
  d.size_ = size_;
  size_ = 0;
  return d;
}

std::string_view Dictionary::raw(size_t i) const {
  for (size_t length = 0; length < groups_.size(); ++length) {
    size_t n = groups_[length].count();
    if (i < n) return words_of_length(length).substr(i * length, length);
    i -= n;
  }
  return {};
}

std::string Dictionary::word(size_t i) const {
  std::u32string cps;
  for (char c : raw(i)) cps.push_back(static_cast<unsigned char>(c));
  return utf8_encode(cps);
}

std::string_view Dictionary::words_of_length(size_t length) const {
  if (length >= groups_.size()) return {};
  return std::string_view(groups_[length].chars.data(), groups_[length].chars.size());
}

std::span<const LetterSignature> Dictionary::signatures_of_length(size_t length) const {
  if (length >= groups_.size()) return {};
  const Group& g = groups_[length];
  return {reinterpret_cast<const LetterSignature*>(g.signatures.data()), g.count()};
}

size_t Dictionary::memory_bytes() const {
  size_t bytes = groups_.capacity() * sizeof(Group);
  for (const Group& g : groups_) bytes += g.chars.capacity() + g.signatures.capacity();
  return bytes;
}
