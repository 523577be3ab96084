// Deleting all progress: what is reset, what stays, and that the reset
// reaches the disk at once.

#include "persistence/delete_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "economy/reward.h"
#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "platform/files/secure_file.h"
#include "progress/achievement.h"

namespace {

SaveMap saved_map(const std::string& dir) {
  SaveMap m;
  std::string error;
  EXPECT_EQ(read_secure_map(FileArea(dir), save_file_name, &m, &error), SecureRead::ok) << error;
  return m;
}

bool bingo_record_key(const std::string& key) {
  return key.starts_with("Bingo_") || key.starts_with("NumBingo_");
}

TEST(DeleteData, ResetsTheProgressAndKeepsLanguageAndSound) {
  TempDir dir;
  Kit kit(KitOptions{.data_dir = dir.path()});
  kit.step();
  Game& g = kit.game();
  SaveMap fresh = save_build_map(g);
  set_every_saved_value(g);
  g.bronze_medals = g.silver_medals = g.gold_medals = 4;
  g.level_select = 12;
  g.target_scroll = g.current_scroll = 300;
  g.number_of_items = 7;
  for (auto* a : kit.all<obj_achievement>()) a->count = 99;
  secure_save(g);
  ASSERT_TRUE(g.plat.files.write("savedata.ini", "[data]\ncash=5\n", nullptr));
  const std::string before_bytes = read_whole_file(dir.file("save.dat")).value();

  kit.clock().advance_frames(30 * 60);  // a minute later
  delete_data(g);
  kit.step();

  EXPECT_FALSE(std::filesystem::exists(dir.file("savedata.ini")));
  EXPECT_EQ(g.language, 1);
  EXPECT_EQ(g.sound, 0);
  EXPECT_EQ(g.colour_blind, 1) << "a setting of the player's eyes, not progress";
  EXPECT_EQ(g.datetime, (DateTime{2026, 1, 1, 12, 1, 0}));
  EXPECT_EQ(g.bronze_medals + g.silver_medals + g.gold_medals, 0);
  EXPECT_EQ(g.level_select, 0);
  EXPECT_EQ(g.target_scroll, 0);
  EXPECT_EQ(g.current_scroll, 0);
  EXPECT_EQ(g.number_of_items, 130);
  EXPECT_EQ(g.max_cash, 9999999);
  EXPECT_TRUE(kit.all<obj_reward>().empty());
  for (auto* a : kit.all<obj_achievement>()) {
    EXPECT_EQ(a->ach, -1);
    EXPECT_EQ(a->count, 0);
  }
  // Every saved value but the three settings is the first start's again (the
  // open bingo words are a fresh draw, not the first start's).
  SaveMap reset = save_build_map(g);
  for (const auto& [key, value] : fresh) {
    if (key == "Language" || key == "Sound" || key == "ColourBlind" || bingo_record_key(key))
      continue;
    EXPECT_TRUE(reset.find(key) && *reset.find(key) == value) << key;
  }
  EXPECT_FALSE(reset.contains("Type_0"));

  // Saved at once, before any dialog says so: what the disk holds is the
  // reset, not the old progress, even if the game never ends normally.
  EXPECT_TRUE(read_whole_file(dir.file("save.dat")).value() != before_bytes);
  EXPECT_EQ(*saved_map(dir.path()).find_number("Cash"), 0);
  kit.restart();
  kit.step();
  EXPECT_EQ(kit.game().cash, 0);
  EXPECT_EQ(kit.game().level_cleared[7], 0);
  EXPECT_EQ(kit.game().sound, 0);
}

TEST(DeleteData, WithoutAnOldSettingsFileNothingElseIsRemoved) {
  Kit kit;
  kit.step();
  delete_data(kit.game());
  EXPECT_TRUE(std::filesystem::exists(kit.data_dir() + "/save.dat"));
  EXPECT_TRUE(std::filesystem::exists(kit.data_dir() + "/save.key"));
}

}  // namespace
