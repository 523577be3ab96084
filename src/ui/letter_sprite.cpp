/*
 * Turns a letter into its image index: the three non-ASCII letters are matched whole, others by
 * first byte, so C (67) gives 2.
 */
#include "ui/letter_sprite.h"

int get_letter_subimg(const std::string& letter) {
  if (letter == "Æ") return 26;
  if (letter == "Ø") return 27;
  if (letter == "Å") return 28;
  if (letter.empty()) return 0;
  return static_cast<unsigned char>(letter[0]) - 65;
}
