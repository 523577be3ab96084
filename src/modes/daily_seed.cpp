/*
 * Builds a text from day and language and hashes it to the board's seed.
 */
#include "modes/daily_seed.h"

#include "modes/daily_day.h"
#include "core/language_code.h"

std::string daily_seed_text(int day, int language) {
  return day_text(day) + "/" + language_code(language);
}

uint64_t daily_seed(const std::string& text) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  // Unsigned, so no byte is sign-extended into the hash.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}
