#pragma once
// Numbers read from the text of a file the game was handed: the whole text
// must be the number (nothing before or after it, no spaces) and it must lie
// within [lo, hi]; a number too big for T, or not a number at all, is refused.

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

template <class T>
bool parse_number_in(std::string_view text, T lo, T hi, T* out) {
  if constexpr (std::is_floating_point_v<T>) {
    // The browser build's C++ library has no from_chars for floating point:
    // strtod reads a copy, held to from_chars's rules (no leading space or
    // plus sign, no hexadecimal, the whole text).
    if (text.empty() || text.front() == '+' || text.find_first_of("xX \t\n\v\f\r") != text.npos)
      return false;
    const std::string copy(text);
    char* stop = nullptr;
    errno = 0;
    const double v = std::strtod(copy.c_str(), &stop);
    if (stop != copy.c_str() + copy.size() || errno == ERANGE) return false;
    *out = static_cast<T>(v);
  } else {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    if (ec != std::errc() || ptr != end) return false;
  }
  // NaN compares false with both ends, so it is refused with the rest.
  return *out >= lo && *out <= hi;
}
