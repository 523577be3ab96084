#include "core/word_list.h"

#include "platform/gfx/utf8.h"

void Dictionary::clear() {
  chars_.clear();
  starts_.clear();
}

void Dictionary::reserve(size_t words, size_t bytes) {
  chars_.reserve(bytes);
  starts_.reserve(words + 1);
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
  if (starts_.empty()) starts_.push_back(0);
  chars_ += bytes;
  starts_.push_back(static_cast<uint32_t>(chars_.size()));
  return true;
}

std::string_view Dictionary::raw(size_t i) const {
  return std::string_view(chars_).substr(starts_[i], starts_[i + 1] - starts_[i]);
}

std::string Dictionary::word(size_t i) const {
  std::u32string cps;
  for (char c : raw(i)) cps.push_back(static_cast<unsigned char>(c));
  return utf8_encode(cps);
}
