/*
 * Turns a uniform number into a letter with the frequencies of English or Norwegian. get_letter_EN
 * and get_letter_NO draw the number and pass it to the letter_for_draw functions, which scan a
 * cumulative table and also serve callers that bring their own number. Where a language is passed,
 * 1 is Norwegian and other values count as English.
 */
#include "wordplay/letters.h"

namespace {
struct Range {
  int last;  // the highest draw that gives this letter
  const char* letter;
};

// Ranges in draw order; each letter covers the values after the previous
// row's last, up to its own.
constexpr Range english[] = {
    {0, "Z"},   {1, "Q"},   {3, "X"},   {5, "J"},   {13, "K"},   {23, "V"},  {38, "B"},
    {57, "P"},  {77, "Y"},  {97, "G"},  {119, "F"}, {143, "W"},  {167, "M"}, {195, "U"},
    {223, "C"}, {263, "L"}, {305, "D"}, {365, "R"}, {426, "H"},  {489, "S"}, {556, "N"},
    {626, "I"}, {701, "O"}, {783, "A"}, {874, "T"}, {1000, "E"},
};
constexpr Range norwegian[] = {
    {0, "C"},   {2, "Æ"},   {6, "Y"},   {13, "Ø"},  {22, "J"},  {32, "H"},  {34, "P"},
    {47, "U"},  {63, "B"},  {80, "F"},  {99, "V"},  {119, "Å"}, {144, "M"}, {172, "D"},
    {201, "K"}, {231, "G"}, {272, "O"}, {318, "L"}, {365, "I"}, {414, "A"}, {470, "N"},
    {528, "S"}, {591, "R"}, {656, "T"}, {770, "E"},
};

// The first row with i <= last wins, so rows must stay in rising order: English 14 passes K (13)
// and stops at V (23). A draw beyond the table gives the last row's letter.
template <size_t N>
std::string lookup(const Range (&table)[N], int i) {
  for (const Range& r : table)
    if (i <= r.last) return r.letter;
  return table[N - 1].letter;
}
}  // namespace

std::string letter_for_draw_EN(int i) { return lookup(english, i); }
std::string letter_for_draw_NO(int i) { return lookup(norwegian, i); }

std::string get_letter_EN(Random& random) {
  // The upper bound must equal the table's final last; a higher one would add draws to E, a lower
  // one take them away.
  return letter_for_draw_EN(static_cast<int>(random.irandom_range(0, 1000)));
}
std::string get_letter_NO(Random& random) {
  return letter_for_draw_NO(static_cast<int>(random.irandom_range(0, 770)));
}

std::array<std::string, 10> get_top_10_letters(int language) {
  if (language == 1) return {"E", "T", "R", "S", "N", "A", "I", "L", "O", "G"};
  return {"E", "T", "A", "O", "I", "N", "S", "H", "R", "D"};
}

bool is_alphabet_letter(int language, char32_t c) {
  if (c >= U'A' && c <= U'Z') return true;
  return language == 1 && (c == U'Æ' || c == U'Ø' || c == U'Å');
}

char32_t to_upper_letter(char32_t c) {
  // Each of these lies 32 above its capital, as æ (230) and Æ (198).
  if ((c >= U'a' && c <= U'z') || c == U'æ' || c == U'ø' || c == U'å') return c - 32;
  return c;
}
