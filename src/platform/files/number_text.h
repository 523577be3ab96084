#pragma once
// Numbers read from the text of a file the game was handed: the whole text
// must be the number (nothing before or after it, no spaces) and it must lie
// within [lo, hi]; a number too big for T, or not a number at all, is refused.

#include <charconv>
#include <string_view>

template <class T>
bool parse_number_in(std::string_view text, T lo, T hi, T* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  // NaN compares false with both ends, so it is refused with the rest.
  return ec == std::errc() && ptr == end && *out >= lo && *out <= hi;
}
