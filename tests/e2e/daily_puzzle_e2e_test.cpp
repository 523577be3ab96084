// One day's daily puzzle played through the real binary by an input script
// (made by tools/make_daily_script.py): the same score and the same result
// line on two runs in two data folders with different saves, in both
// languages, and the clipboard holding the line after Share (SDL keeps the
// text itself under the offscreen driver). A second run the same day does
// not count; the clock set back gives nothing new.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/files/default_dir.h"
#include "platform/files/file_area.h"

namespace {

nlohmann::json run(const std::string& dir, const std::string& args) {
  std::string out = dir + "/state.json";
  std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                    std::string(GLYPHFALL_BINARY) + " --headless --data-dir " + dir + "/data " +
                    args + " --dump-state " + out + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  auto text = read_whole_file(out);
  return text ? nlohmann::json::parse(*text) : nlohmann::json{};
}

const nlohmann::json* end_panel(const nlohmann::json& state) {
  for (const auto& i : state["instances"])
    if (i["kind"] == "obj_daily_end") return &i;
  return nullptr;
}

std::string script(const char* lang) {
  return std::string(GLYPHFALL_SOURCE_DIR) + "/tests/e2e/data/daily_" + lang + ".script";
}

TEST(DailyPuzzleE2E, SameLineOnTwoFoldersInBothLanguagesAndTheClipboardHoldsIt) {
  struct Case {
    const char* lang;
    const char* device;
    const char* line;
  };
  const Case cases[] = {
      {"en", "en",
       "Glyphfall 2026-12-25 \u00B7 11,200 \U0001F947 \u00B7 "
       "\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C"},
      {"no", "nb",
       "Glyphfall 25.12.2026 \u00B7 11\u00A0200 \U0001F947 \u00B7 "
       "\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C"},
  };
  for (const Case& c : cases) {
    std::string play = "--clock 2026-12-25T12:00:00 --device-language " + std::string(c.device) +
                       " --frames 970 --script " + script(c.lang);
    std::string first = make_temp_dir("glyphfall-daily-");
    std::string second = make_temp_dir("glyphfall-daily-");
    // The second folder's save holds another day's play: a level started,
    // other cash, another seed.
    run(second, "--clock 2026-12-20T09:00:00 --device-language " + std::string(c.device) +
                    " --seed 99 --frames 400 --script " + std::string(GLYPHFALL_SOURCE_DIR) +
                    "/tests/e2e/data/journey.script");
    nlohmann::json a = run(first, "--seed 1 " + play);
    nlohmann::json b = run(second, "--seed 12345 " + play);
    for (const nlohmann::json* s : {&a, &b}) {
      const nlohmann::json* panel = end_panel(*s);
      ASSERT_NE(panel, nullptr) << c.lang;
      EXPECT_EQ((*panel)["line"], c.line) << c.lang;
      EXPECT_EQ((*panel)["counted"], 1) << c.lang;
      EXPECT_EQ((*s)["globals"]["score"], 11200) << c.lang;
      EXPECT_EQ((*s)["globals"]["clipboard"], c.line) << c.lang;
    }

    // The same day again: practice, nothing new counted.
    nlohmann::json again = run(first, "--seed 1 " + play);
    ASSERT_NE(end_panel(again), nullptr);
    EXPECT_EQ((*end_panel(again))["counted"], 0);
    EXPECT_EQ((*end_panel(again))["practice"], 1);
    // The clock set back a day: that day's board is practice too.
    nlohmann::json back = run(first, "--seed 1 " + std::string("--clock 2026-12-24T12:00:00 ") +
                                         "--frames 120 --script " + script(c.lang));
    EXPECT_EQ(back["globals"]["daily_practice"], 1) << "yesterday, after today was counted";
    remove_tree(first);
    remove_tree(second);
  }
}

}  // namespace
