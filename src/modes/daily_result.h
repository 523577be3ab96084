#pragma once
// The result of a daily board as a line to paste to friends, in the
// player's language, without a letter of the board:
//   Glyphfall 2026-12-25 · 4,300 🥈 · 🟨🟦🟩🟩⬜🟧🟦🟨
// the day (25.12.2026 in Norwegian), "(practice)" after it for a practice
// play, the score (4 300 in Norwegian, with a no-break space), the medal's
// emoji when one was earned (bronze, silver, gold), then one square per word
// in the colour its tiles shared, a white square for a word of mixed
// colours.

#include <string>
#include <vector>

struct DailyResult {
  int day = 0;
  int score = 0;
  std::vector<int> word_colours;  // per word in order: 0-4, or -1 for mixed
  bool practice = false;
};

// `practice_mark` is the language's word for practice (TXT_DAILY_PRACTICE_LOWER).
std::string daily_result_line(const DailyResult& r, int language, const std::string& practice_mark);
// The score as the language writes it: "4,300" or "4 300".
std::string daily_score_text(int score, int language);
// The day as the language writes it: "2026-12-25" or "25.12.2026".
std::string daily_date_text(int day, int language);
