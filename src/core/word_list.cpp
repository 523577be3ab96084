#include "core/word_list.h"

#include <algorithm>
#include <bit>
#include <cstring>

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
// The word as one byte per character and its signature, for the common case
// of plain ASCII and two-byte sequences; false when that case does not
// cover it.
bool quick_bytes(std::string_view word, unsigned char* out, size_t* n, LetterSignature* sig) {
  SignatureCounter counter;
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
    counter.add(c);
  }
  *n = k;
  *sig = counter.value();
  return true;
}
constexpr size_t words_per_block = 16384;

// How many bytes of a short text (at most 32) start a character: all but
// the continuation bytes (10xxxxxx), counted eight at a time.
size_t character_starts(std::string_view text) {
  unsigned char padded[32] = {};
  std::memcpy(padded, text.data(), std::min<size_t>(text.size(), 32));
  size_t continuations = 0;
  for (int i = 0; i < 32; i += 8) {
    uint64_t w;
    std::memcpy(&w, padded + i, 8);
    continuations += static_cast<size_t>(std::popcount(w & ~(w << 1) & 0x8080808080808080));
  }
  return text.size() - continuations;
}
}  // namespace

bool DictionaryBuilder::add_utf8(std::string_view word) {
  // A character the board can show takes at most two bytes of UTF-8, and
  // every byte but a continuation starts a character of its own.
  if (word.size() > 2 * longest_playable_word) return false;
  if (word.size() > longest_playable_word && character_starts(word) > longest_playable_word)
    return false;
  unsigned char bytes[2 * longest_playable_word];
  size_t n = 0;
  LetterSignature sig = 0;
  if (!quick_bytes(word, bytes, &n, &sig)) {
    // Anything odd takes the general decoding, so it is judged as always.
    std::string general;
    if (!utf8_to_bytes(word, &general) || general.size() > longest_playable_word) return false;
    n = general.size();
    std::copy(general.begin(), general.end(), bytes);
    sig = letter_signature(general);
  }
  if (n > longest_playable_word) return false;
  Group& g = groups_[n];
  if (g.signatures.size() == words_per_block) {
    g.full_chars.push_back(std::move(g.chars));
    g.full_signatures.push_back(std::move(g.signatures));
    g.chars = {};
    g.signatures = {};
  }
  if (g.signatures.empty()) {
    g.chars.reserve(words_per_block * n);
    g.signatures.reserve(words_per_block);
  }
  g.chars.append(reinterpret_cast<const char*>(bytes), n);
  g.signatures.push_back(sig);
  ++size_;
  return true;
}

Dictionary DictionaryBuilder::finish() {
  Dictionary d;
  size_t longest = 0;
  for (size_t length = 0; length < groups_.size(); ++length)
    if (!groups_[length].signatures.empty()) longest = length;
  d.groups_.resize(size_ == 0 ? 0 : longest + 1);
  for (size_t length = 0; length < d.groups_.size(); ++length) {
    Group& from = groups_[length];
    Dictionary::Group& to = d.groups_[length];
    // Each length's blocks are copied once into a buffer of its exact size
    // and let go before the next length's buffer is made.
    size_t words = from.signatures.size();
    for (const auto& block : from.full_signatures) words += block.size();
    to.chars.reserve(words * length);
    to.signatures.reserve(words);
    for (size_t b = 0; b < from.full_signatures.size(); ++b) {
      to.chars += from.full_chars[b];
      to.signatures.insert(to.signatures.end(), from.full_signatures[b].begin(),
                           from.full_signatures[b].end());
    }
    to.chars += from.chars;
    to.signatures.insert(to.signatures.end(), from.signatures.begin(), from.signatures.end());
    from = {};
  }
  d.size_ = size_;
  size_ = 0;
  return d;
}

std::string_view Dictionary::raw(size_t i) const {
  for (size_t length = 0; length < groups_.size(); ++length) {
    size_t n = groups_[length].signatures.size();
    if (i < n) return std::string_view(groups_[length].chars).substr(i * length, length);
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
  return length < groups_.size() ? std::string_view(groups_[length].chars) : std::string_view();
}

std::span<const LetterSignature> Dictionary::signatures_of_length(size_t length) const {
  if (length >= groups_.size()) return {};
  return groups_[length].signatures;
}

size_t Dictionary::memory_bytes() const {
  size_t bytes = groups_.capacity() * sizeof(Group);
  for (const Group& g : groups_)
    bytes += g.chars.capacity() + g.signatures.capacity() * sizeof(LetterSignature);
  return bytes;
}
