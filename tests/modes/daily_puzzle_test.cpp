// The daily puzzle played through the game: the mode entry, the day's board
// from its seed, eight words, the end panel, the result line and Share, and
// once a day.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/language_code.h"
#include "kit/level_fixture.h"
#include "kit/word_finder.h"
#include "modes/daily_board.h"
#include "modes/daily_day.h"
#include "modes/daily_end.h"
#include "modes/daily_history.h"
#include "modes/daily_result.h"
#include "modes/daily_seed.h"
#include "modes/history_button.h"
#include "modes/history_panel.h"
#include "modes/mode_select.h"
#include "wordplay/seeded_supply.h"

namespace {

KitOptions on_day(DateTime date, std::string data_dir = {}) {
  date.hour = 12;
  return KitOptions{.seed = 7,
                    .clock = date,
                    .first_scene = "room_mode",
                    .data_dir = data_dir,
                    .tutorials_seen = true};
}

// Scrolls the mode list to the daily entry and taps it, as a player would.
void tap_daily_entry(Kit& kit) {
  kit.step(2);
  for (int i = 0; i < 2; ++i) {
    auto* down = kit.find<obj_mode_scroll_down>();
    ASSERT_NE(down, nullptr);
    kit.tap(down->x, down->y);
    kit.step(20);
  }
  auto* entry = kit.find<obj_button_mode_daily>();
  ASSERT_NE(entry, nullptr);
  kit.tap(entry->x, entry->y);
}

// The letters of the board as it stands, column by column from the bottom.
std::vector<BoardLetter> board_now(Kit& kit) {
  std::vector<BoardLetter> out;
  for (int c = 0; c < 7; ++c)
    for (int r = 6; r >= 0; --r) {
      parent_letter* t = tile_at(kit, {c, r});
      out.push_back(t ? BoardLetter{t->letter, t->letter_color} : BoardLetter{"?", -1});
    }
  return out;
}

// Starts the day's board from mode select; false when no board came.
bool start_daily(Kit& kit) {
  tap_daily_entry(kit);
  if (!open_dialog(kit)) return false;
  tap_yes(kit);
  kit.step(2);
  if (kit.rt().scene() != "room_level") return false;
  settle_board(kit);
  return true;
}

// Plays the longest word the board holds, eight times, then answers the
// result dialog; the end panel, or nullptr.
obj_daily_end* play_eight_words(Kit& kit) {
  for (int w = 0; w < daily_words; ++w) {
    std::vector<Cell> cells = find_word(kit, 6);
    if (cells.empty()) return nullptr;
    for (Cell c : cells) press_cell(kit, c);
    press_confirm(kit);
    settle_board(kit);
  }
  if (wait_for_end_banner(kit, 200) == "(no banner)") return nullptr;
  // The banner, then the result's OK, then the panel.
  for (int f = 0; f < 300 && !kit.find<obj_daily_end>(); ++f) {
    if (open_dialog(kit)) tap_ok(kit);
    kit.step();
  }
  return kit.find<obj_daily_end>();
}

TEST(DailyPuzzle, TheDaysBoardComesFromItsSeedWhateverTheSave) {
  const DateTime christmas{2026, 12, 25};
  std::vector<BoardLetter> first;
  for (int run = 0; run < 2; ++run) {
    Kit kit(on_day(christmas));
    // A different save and generator each run: cash, a level, another seed.
    kit.game().cash = run * 5000;
    kit.game().level_cleared[1] = run;
    kit.game().plat.random.seed(100 + run);
    ASSERT_TRUE(start_daily(kit));
    auto* c = kit.find<ctrl_level>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(kit.game().level_type, LevelType::daily);
    EXPECT_EQ(c->moves, daily_words);
    EXPECT_EQ(c->booster_chance, 0);
    DailyBoard want = daily_board(kit.game().dictionary, day_number(christmas), 0);
    EXPECT_EQ(c->board_seed, want.seed);
    std::vector<BoardLetter> now = board_now(kit);
    std::vector<BoardLetter> seeded = seeded_board(want.seed, 0);
    ASSERT_EQ(now.size(), seeded.size());
    for (size_t i = 0; i < now.size(); ++i) {
      EXPECT_EQ(now[i].letter, seeded[i].letter) << i;
      EXPECT_EQ(now[i].colour, seeded[i].colour) << i;
    }
    if (run == 0) first = now;
    for (size_t i = 0; run == 1 && i < now.size(); ++i) EXPECT_EQ(now[i].letter, first[i].letter);
  }
}

TEST(DailyPuzzle, EightWordsEndWithTheResultAndShareCopiesTheLine) {
  Kit kit(on_day({2026, 12, 25}));
  ASSERT_TRUE(start_daily(kit));
  obj_daily_end* end = play_eight_words(kit);
  ASSERT_NE(end, nullptr);
  Game& g = kit.game();
  EXPECT_EQ(end->result.word_colours.size(), size_t(daily_words));
  EXPECT_EQ(end->result.score, g.score);
  EXPECT_EQ(end->counted, 1);
  EXPECT_FALSE(end->best_word.empty());
  EXPECT_TRUE(end->line.starts_with("Glyphfall 2026-12-25 \u00B7 ")) << end->line;
  EXPECT_EQ(end->line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 9), std::string::npos)
      << "no letter of the board: " << end->line;
  auto* share = kit.find<obj_button_daily_share>();
  ASSERT_NE(share, nullptr);
  kit.tap(share->x, share->y);
  ASSERT_EQ(g.plat.shared_texts.size(), 1u);
  EXPECT_EQ(g.plat.shared_texts[0], end->line);
  EXPECT_EQ(end->confirmation, g.TXT_SHARE_COPIED);
  EXPECT_GT(end->confirmation_frames, 0);
  // Counted and kept: the mode screen shows it until the next day.
  DailyDay today = daily_day_result(g, today_day(g));
  EXPECT_TRUE(today.played);
  EXPECT_EQ(today.score, g.score);
  tap_close(kit);
  kit.step(3);
  EXPECT_EQ(kit.rt().scene(), "room_mode");
}

TEST(DailyPuzzle, ASecondPlayTheSameDayIsPracticeAndTheNextDayCounts) {
  Kit kit(on_day({2026, 12, 31}));
  ASSERT_TRUE(start_daily(kit));
  obj_daily_end* end = play_eight_words(kit);
  ASSERT_NE(end, nullptr);
  int first_score = end->result.score;
  tap_close(kit);
  kit.step(3);

  ASSERT_TRUE(start_daily(kit));
  EXPECT_EQ(kit.game().daily_practice, 1);
  end = play_eight_words(kit);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->counted, 0);
  EXPECT_TRUE(end->result.practice);
  EXPECT_NE(end->line.find("(practice)"), std::string::npos) << end->line;
  EXPECT_EQ(daily_day_result(kit.game(), today_day(kit.game())).score, first_score);
  tap_close(kit);
  kit.step(3);

  // The year turns while the game runs.
  kit.clock().advance_frames(int64_t{24} * 3600 * 30);
  ASSERT_EQ(today_day(kit.game()), day_number(DateTime{2027, 1, 1}));
  ASSERT_TRUE(start_daily(kit));
  EXPECT_EQ(kit.game().daily_practice, 0);
  end = play_eight_words(kit);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->counted, 1);
  EXPECT_TRUE(end->line.starts_with("Glyphfall 2027-01-01")) << end->line;
  EXPECT_EQ(daily_current_streak(kit.game(), today_day(kit.game())), 2);
}

// Counted days of the last 30 by the save.
int counted_days(const Game& g) {
  int n = 0;
  for (const DailyDay& d : daily_history(g, today_day(g), 30)) n += d.played;
  return n;
}

// A past day tapped in the history panel plays that day's board as practice
// and leaves every counted thing as it was.
TEST(DailyPuzzle, APastDayFromTheHistoryIsPlayedAgainAsPractice) {
  const DateTime christmas{2026, 12, 25}, replayed{2026, 12, 22};
  std::vector<BoardLetter> direct;
  {
    Kit kit(on_day(replayed));
    ASSERT_TRUE(start_daily(kit));
    direct = board_now(kit);
  }
  Kit kit(on_day(christmas));
  Game& g = kit.game();
  const int today = today_day(g), day = day_number(replayed);
  for (int d = day - 1; d < today; ++d) record_daily_result(g, d, 3000 + d - day);
  const int streak = daily_current_streak(g, today), longest = daily_longest_streak(g, today);
  const int counted = counted_days(g);
  ASSERT_EQ(streak, 4);

  kit.step(2);
  auto* button = kit.find<obj_button_daily_history>();
  ASSERT_NE(button, nullptr);
  kit.tap(button->x, button->y);
  obj_daily_history_day* cell = nullptr;
  for (auto* c : kit.rt().all<obj_daily_history_day>())
    if (c->day == day) cell = c;
  ASSERT_NE(cell, nullptr) << "the 22nd is offered";
  kit.tap(cell->x, cell->y);
  kit.step(2);
  ASSERT_EQ(kit.rt().scene(), "room_level");
  settle_board(kit);
  EXPECT_EQ(g.daily_play_day, day);
  EXPECT_EQ(g.daily_practice, 1);
  std::vector<BoardLetter> now = board_now(kit);
  ASSERT_EQ(now.size(), direct.size());
  for (size_t i = 0; i < now.size(); ++i) {
    EXPECT_EQ(now[i].letter, direct[i].letter) << i;
    EXPECT_EQ(now[i].colour, direct[i].colour) << i;
  }

  obj_daily_end* end = play_eight_words(kit);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->counted, 0);
  EXPECT_TRUE(end->result.practice);
  EXPECT_EQ(end->result.day, day);
  EXPECT_TRUE(end->line.starts_with("Glyphfall 2026-12-22 (practice)")) << end->line;
  kit.step();
  auto drawn = kit.canvas().texts();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(),
                      g.TXT_DAILY_LOWER + " (" + g.TXT_DAILY_PRACTICE_LOWER + ")"),
            drawn.end())
      << "the end panel's title says practice";
  EXPECT_EQ(daily_current_streak(g, today), streak);
  EXPECT_EQ(daily_longest_streak(g, today), longest);
  EXPECT_EQ(counted_days(g), counted);
  DailyDay kept = daily_day_result(g, day);
  EXPECT_TRUE(kept.played);
  EXPECT_EQ(kept.score, 3000);
  EXPECT_TRUE(daily_counts(g, today)) << "today's board still counts";
}

// A year of days in each language: every board has a word of six letters or
// more within reach, found by the best-word search.
TEST(DailyPuzzle, EveryDayOfAYearHoldsALongWord) {
  for (int language : {0, 1}) {
    Kit kit(KitOptions{.start = false});
    kit.open_language(language);
    ASSERT_EQ(kit.game().language, language);
    const int first = day_number(DateTime{2026, 12, 25});
    int redrawn = 0;
    for (int day = first; day < first + 365; ++day) {
      DailyBoard b = daily_board(kit.game().dictionary, day, language);
      redrawn += b.redraws > 0;
      size_t letters = 0;
      for (unsigned char ch : b.best.word) letters += (ch & 0xc0) != 0x80;
      EXPECT_GE(letters, 6u) << daily_seed_text(day, language) << " " << b.best.word;
      EXPECT_EQ(find_best_word(kit.game().dictionary, seeded_board(b.seed, language), true).word,
                b.best.word);
    }
    std::printf("%s: %d of 365 days redrawn\n", language_code(language).c_str(), redrawn);
  }
}

}  // namespace

// The line to paste: medals at their targets, a square per word in its
// colour (white for mixed), practice marked, each language's own numbers.
TEST(DailyPuzzle, TheResultLineShowsMedalsAndTheWordsColours) {
  struct Case {
    DailyResult result;
    int language;
    const char* line;
  };
  const int day = day_number(DateTime{2026, 12, 25});
  const Case cases[] = {
      {{day, 2399, {0, 1, 2, 3, 4, -1}, false},
       0,
       "Glyphfall 2026-12-25 \u00B7 2,399 \u00B7 "
       "\U0001F7EA\U0001F7E8\U0001F7E6\U0001F7E7\U0001F7E9\u2B1C"},
      {{day, 2400, {1}, false},
       0,
       "Glyphfall 2026-12-25 \u00B7 2,400 \U0001F949 \u00B7 \U0001F7E8"},
      {{day, 3600, {2, 2}, true},
       0,
       "Glyphfall 2026-12-25 (practice) \u00B7 3,600 \U0001F948 \u00B7 \U0001F7E6\U0001F7E6"},
      {{day, 1234567, {4}, false},
       1,
       "Glyphfall 25.12.2026 \u00B7 1\u00A0234\u00A0567 \U0001F947 \u00B7 \U0001F7E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(daily_result_line(c.result, c.language, "practice"), c.line);
  }
}
