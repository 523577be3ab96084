#pragma once
// Decoding UTF-8 into code points: the game's texts and words are UTF-8.

#include <string>
#include <string_view>
#include <vector>

// Invalid bytes decode as U+FFFD, one per byte, so nothing is lost silently.
std::u32string utf8_decode(std::string_view s);
std::string utf8_encode(std::u32string_view s);
std::string utf8_encode(char32_t c);
size_t utf8_length(std::string_view s);
