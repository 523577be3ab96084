#include "core/word_list.h"

#include "platform/gfx/utf8.h"

namespace {
// What each character code adds to a signature: the bit of its letter's
// first copy, the bit of its second (0 for letters that have none), and
// which letter it is, to tell a second copy from a first.
struct SignatureTable {
  LetterSignature first[256] = {};
  LetterSignature second[256] = {};
  uint32_t letter[256] = {};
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
  const unsigned char second_bit[] = {'E', 'A', 'T', 'R', 'N', 'S'};
  int bit = 0;
  for (int i = 0; i < 29; ++i) {
    unsigned char c = letters[i];
    t.letter[c] = uint32_t{1} << i;
    bool first = true;
    for (unsigned char n : no_first_bit) first = first && n != c;
    if (first) t.first[c] = LetterSignature{1} << bit++;
  }
  for (unsigned char c : second_bit) t.second[c] = LetterSignature{1} << bit++;
  if (bit != 31) throw "the signature's bits do not fill 31 of 32";  // at compile time
  for (int c = 0; c < 256; ++c)
    if (t.letter[c] == 0) t.first[c] = signature_outside_alphabet;
  return t;
}
constexpr SignatureTable signature_table = make_signature_table();
static_assert(signature_outside_alphabet == LetterSignature{1} << 31);
}  // namespace

LetterSignature letter_signature(std::string_view raw) {
  const SignatureTable& t = signature_table;
  uint32_t seen = 0;
  LetterSignature sig = 0;
  for (char ch : raw) {
    const auto c = static_cast<unsigned char>(ch);
    sig |= t.first[c] | ((seen & t.letter[c]) ? t.second[c] : 0);
    seen |= t.letter[c];
  }
  return sig;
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

bool Dictionary::append_utf8(std::string_view word) {
  // A character the board can show takes at most two bytes of UTF-8.
  if (word.size() > 2 * longest_playable_word) return false;
  std::string bytes;
  if (!utf8_to_bytes(word, &bytes) || bytes.size() > longest_playable_word) return false;
  if (groups_.size() <= bytes.size()) groups_.resize(bytes.size() + 1);
  Group& g = groups_[bytes.size()];
  g.chars += bytes;
  g.signatures.push_back(letter_signature(bytes));
  ++size_;
  return true;
}

void Dictionary::finish() {
  for (Group& g : groups_) {
    g.chars.shrink_to_fit();
    g.signatures.shrink_to_fit();
  }
  groups_.shrink_to_fit();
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
