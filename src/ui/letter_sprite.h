#pragma once
// The glyph image of a letter in spr_letters (and its large copy): A-Z
// 0-25, Æ 26, Ø 27, Å 28.

#include <string>

int get_letter_subimg(const std::string& letter);
