/*
 * Writes a daily result as one line of text for sharing. daily_result_line joins the date, score,
 * medal and squares, using the two smaller formatters, which other screens can call for the same
 * look. Language 1 has its own date order and digit separator; other languages share the default.
 */
#include "modes/daily_result.h"

#include <cstdio>

#include "modes/daily_day.h"
#include "modes/daily_history.h"

namespace {
// Purple, yellow, blue, orange, green: the tile colours 0-4.
constexpr const char* squares[5] = {"\U0001F7EA", "\U0001F7E8", "\U0001F7E6", "\U0001F7E7",
                                    "\U0001F7E9"};
constexpr const char* mixed_square = "\u2B1C";
constexpr const char* medals[4] = {"", "\U0001F949", "\U0001F948", "\U0001F947"};
constexpr const char* dot = " \u00B7 ";
}  // namespace

std::string daily_score_text(int score, int language) {
  std::string digits = std::to_string(score < 0 ? -score : score);
  const std::string separator = language == 1 ? "\u00A0" : ",";
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where a multiple of three digits is left: in 4300 that is before the 3,
    // giving 4,300.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return score < 0 ? "-" + out : out;
}

std::string daily_date_text(int day, int language) {
  if (language != 1) return day_text(day);
  DateTime d = date_of_day(day);
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day, d.month, d.year);
  return text;
}

std::string daily_result_line(const DailyResult& r, int language,
                              const std::string& practice_mark) {
  std::string line = "Glyphfall " + daily_date_text(r.day, language);
  if (r.practice) line += " (" + practice_mark + ")";
  line += dot + daily_score_text(r.score, language);
  if (int medal = daily_medal(r.score); medal > 0) line += std::string(" ") + medals[medal];
  line += dot;
  // The range check keeps -1 and unknown colours from indexing outside squares.
  for (int c : r.word_colours) line += c >= 0 && c < 5 ? squares[c] : mixed_square;
  return line;
}
