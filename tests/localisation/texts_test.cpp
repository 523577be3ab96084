// The UI texts: both language files complete and consistent, and the
// defaults when a file, a section or a key is missing.

#include "localisation/update_language.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "menus/main_menu_buttons.h"
#include "platform/files/default_dir.h"

namespace {

std::vector<std::string> keys() {
  std::vector<std::string> out;
  std::ifstream in(Kit::assets_dir() + "/lang/keys.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// Every text of the game by its key, as last loaded.
std::map<std::string, std::string> texts_of(Game& g) {
  struct Sink : FieldSink {
    std::map<std::string, std::string> texts;
    void field(std::string_view n, const std::string& v) override { texts[std::string(n)] = v; }
    void field(std::string_view, double) override {}
    void field(std::string_view, const std::vector<double>&) override {}
    void field(std::string_view, const std::vector<std::string>&) override {}
  } sink;
  g.describe_texts(sink);
  return sink.texts;
}

bool ends_part_1(const std::string& s) {
  return s.empty() || std::string(" ([/-+").find(s.back()) != std::string::npos;
}
bool starts_part_2(const std::string& s) {
  return s.empty() || std::string(" .,:!?)]/-%").find(s.front()) != std::string::npos;
}

TEST(LanguageFiles, EveryKeyHasATextInBothLanguages) {
  Kit kit(KitOptions{.start = false});
  std::vector<std::string> all = keys();
  // The game's 382 texts, the 13 of the download failures, the one of an
  // unreadable archive, the 7 of the level review, the 13 of the cloud
  // sign-in screen, the 3 of empty screens and the colour bonus, the 2 of
  // the colour-blind switch, the 2 of the daily bonus's day, the 3 of a
  // language not installed or damaged in the install, the 3 of the refused
  // word and the end of a level, the 10 of the cloud panel's failures and
  // kept password, the 11 of the credits and privacy pages, the 8 of the
  // save notices, the 8 of the daily puzzle's history and the 12 of the
  // daily puzzle.
  ASSERT_EQ(all.size(), 478u);
  for (const char* code : {"en-GB", "no-NB"}) {
    update_language(kit.game(), code);
    auto texts = texts_of(kit.game());
    EXPECT_EQ(texts.size(), all.size()) << "one variable per key";
    for (const std::string& key : all) {
      ASSERT_TRUE(texts.count(key)) << key;
      EXPECT_NE(texts[key], std::string(default_text(key))) << code << " lacks " << key;
      if (key.ends_with("_PART_1")) {
        EXPECT_TRUE(ends_part_1(texts[key])) << code << " " << key << " = '" << texts[key] << "'";
      }
      if (key.ends_with("_PART_2")) {
        EXPECT_TRUE(starts_part_2(texts[key])) << code << " " << key << " = '" << texts[key] << "'";
      }
    }
  }
}

class MissingTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    assets = make_temp_dir("glyphfall-assets-");
    std::filesystem::create_directories(assets + "/lang");
  }
  void TearDown() override { remove_tree(assets); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(assets + "/lang/" + name) << text;
  }
  std::string assets;
};

TEST_F(MissingTexts, KeysAbsentFromAFileShowEnglishElseTheirDefaults) {
  write("en-GB.ini", "[en-GB]\nTXT_OK=Okay\nTXT_DESC_MOVES=Use your moves well\n");
  write("no-NB.ini", "[no-NB]\nTXT_OK=Greit\n");
  Kit kit(KitOptions{.assets_dir = assets, .start = false});
  Game& g = kit.game();
  update_language(g, "en-GB");
  EXPECT_EQ(g.TXT_OK, "Okay");
  EXPECT_EQ(g.TXT_DESC_MOVES, "Use your moves well");
  EXPECT_EQ(g.TXT_DESC_INFO_MOVES, "TXT_DESC_MOVES") << "the other key's name, not its text";
  EXPECT_EQ(g.TXT_SCORED_POINTS_PART_1, "TXT_SCORED_POINTS");
  g.TXT_DESC_MOVES = "left over";
  update_language(g, "no-NB");
  EXPECT_EQ(g.TXT_OK, "Greit");
  EXPECT_EQ(g.TXT_DESC_MOVES, "Use your moves well") << "the English text fills the gap";
  EXPECT_EQ(g.TXT_DESC_INFO_MOVES, "TXT_DESC_MOVES") << "missing in English too";
}

// A translation cut short (a damaged file, an older install) shows English
// for the texts it lost, never key names, and says so once.
TEST_F(MissingTexts, ACutShortTranslationFallsBackToEnglishKeyByKey) {
  const std::string lang = Kit::assets_dir() + "/lang/";
  std::filesystem::copy_file(lang + "en-GB.ini", assets + "/lang/en-GB.ini");
  std::ifstream in(lang + "no-NB.ini", std::ios::binary);
  std::string norsk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string cut = norsk.substr(0, norsk.size() / 2 + 7);  // mid-line
  write("no-NB.ini", cut);
  int lost = 0;
  for (const std::string& key : keys())
    if (cut.find("\n" + key + "=") == std::string::npos) ++lost;
  ASSERT_GT(lost, 100);

  Kit kit(KitOptions{.assets_dir = assets, .start = false});
  Game& g = kit.game();
  testing::internal::CaptureStderr();
  update_language(g, "no-NB");
  const std::string log = testing::internal::GetCapturedStderr();
  for (const auto& [key, text] : texts_of(g)) {
    EXPECT_NE(text, key);
    EXPECT_NE(text, std::string(default_text(key))) << key;
  }
  EXPECT_EQ(g.TXT_LEVEL_LOWER, "Nivå") << "what the file still holds is Norwegian";
  EXPECT_EQ(g.TXT_DOWNLOAD_FAILED, "Download failed") << "a lost text is English";
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("lang/no-NB.ini lacks " + std::to_string(lost) + " of " +
                     std::to_string(keys().size()) + " texts"),
            std::string::npos)
      << log;

  // A complete file logs nothing.
  testing::internal::CaptureStderr();
  update_language(g, "en-GB");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(MissingTexts, AFileWithoutItsSectionGivesTheKeyNames) {
  write("en-GB.ini", "[no-NB]\nTXT_OK=Greit\n");
  Kit kit(KitOptions{.assets_dir = assets, .start = false});
  update_language(kit.game(), "en-GB");
  EXPECT_EQ(kit.game().TXT_OK, "TXT_OK");
}

TEST_F(MissingTexts, WithNoLanguageFileThePlayButtonShowsItsKey) {
  std::filesystem::copy(Kit::assets_dir() + "/dict", assets + "/dict");
  Kit kit(KitOptions{.assets_dir = assets});
  kit.step(2);
  EXPECT_EQ(kit.find<obj_button_play>()->button_title, "TXT_PLAY_UPPER");
}

}  // namespace
