#include "core/word_list.h"

#include "platform/gfx/utf8.h"

namespace {
// A-Z 0-25, Æ 26, Ø 27, Å 28; -1 outside.
int alphabet_index(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c == 198) return 26;
  if (c == 216) return 27;
  if (c == 197) return 28;
  return -1;
}
constexpr int alphabet_size = 29;
// The letters common enough that three of them in a word is usual; they
// get a third bit (bits 58-62).
constexpr unsigned char third_bit_letters[] = {'E', 'A', 'R', 'N', 'T'};
}  // namespace

uint64_t letter_signature(std::string_view raw) {
  int counts[alphabet_size] = {};
  uint64_t sig = 0;
  for (char ch : raw) {
    int i = alphabet_index(static_cast<unsigned char>(ch));
    if (i < 0) {
      sig |= signature_outside_alphabet;
      continue;
    }
    ++counts[i];
  }
  for (int i = 0; i < alphabet_size; ++i) {
    if (counts[i] >= 1) sig |= uint64_t{1} << i;
    if (counts[i] >= 2) sig |= uint64_t{1} << (alphabet_size + i);
  }
  for (int k = 0; k < 5; ++k)
    if (counts[alphabet_index(third_bit_letters[k])] >= 3) sig |= uint64_t{1} << (58 + k);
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
  std::string bytes;
  if (!utf8_to_bytes(word, &bytes)) return false;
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

std::span<const uint64_t> Dictionary::signatures_of_length(size_t length) const {
  if (length >= groups_.size()) return {};
  return groups_[length].signatures;
}

size_t Dictionary::memory_bytes() const {
  size_t bytes = groups_.capacity() * sizeof(Group);
  for (const Group& g : groups_)
    bytes += g.chars.capacity() + g.signatures.capacity() * sizeof(uint64_t);
  return bytes;
}
