#pragma once
// Letter supply: one uniform draw per letter from each language's frequency
// table, and the ten most frequent letters that letter missions pick from.

#include <array>
#include <string>

#include "platform/device/random.h"

// One capital letter as UTF-8 ("E", "Æ").
std::string get_letter_EN(Random& random);
std::string get_letter_NO(Random& random);
// The letter whose range holds the draw i (English 0-1000, Norwegian 0-770).
std::string letter_for_draw_EN(int i);
std::string letter_for_draw_NO(int i);
std::array<std::string, 10> get_top_10_letters(int language);
// Whether c is a capital letter of the language's alphabet: A-Z, and for
// Norwegian (language 1) also Æ, Ø and Å.
bool is_alphabet_letter(int language, char32_t c);
// The capital of a small letter of the alphabets (a-z, æ, ø, å); any other
// character as it is.
char32_t to_upper_letter(char32_t c);
