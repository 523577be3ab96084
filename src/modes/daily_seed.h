#pragma once
// The daily puzzle's seed: the same for every install on a day, in a
// language. It is the 64-bit FNV-1a hash of the text "YYYY-MM-DD/<language
// code>" ("2026-12-25/en-GB"), read as UTF-8 bytes: offset basis
// 0xcbf29ce484222325, prime 0x100000001b3. Changing it changes every
// player's boards, so tests pin it by a table of dates.

#include <cstdint>
#include <string>

// "2026-12-25/en-GB" for day 20812 in English (language 0); "/no-NB" for 1.
std::string daily_seed_text(int day, int language);
uint64_t daily_seed(const std::string& text);
