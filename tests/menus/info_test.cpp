// The information panel of the settings screen and its links.

#include "menus/info_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/textbox.h"
#include "localisation/update_language.h"
#include "menus/credits.h"
#include "menus/credits_panels.h"
#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "platform/files/file_area.h"

namespace {

struct Settings {
  Settings() : kit(KitOptions{.first_scene = "room_settings"}) { kit.step(2); }
  void tap_info() {
    auto* b = kit.find<obj_button_info>();
    kit.tap(b->x, b->y);
  }
  Kit kit;
};

TEST(InfoPanel, OpensWithTwoLinksInTheAdFreeEditionAndClosesAgain) {
  Settings s;
  s.tap_info();
  EXPECT_EQ(s.kit.game().textbox, 1);
  EXPECT_EQ(s.kit.all<parent_info_link>().size(), 2u);
  EXPECT_EQ(s.kit.rt().count<obj_buy_standard_version>(), 0u);
  s.tap_info();
  EXPECT_EQ(s.kit.game().textbox, 0);
  EXPECT_EQ(s.kit.all<parent_info_link>().size(), 0u);
  EXPECT_EQ(s.kit.rt().count<obj_info_splash>(), 0u);
}

// The texts a page drew in the last frame, all in one.
std::string drawn(Kit& kit) {
  std::string all;
  for (const std::string& t : kit.canvas().texts()) all += t + "\n";
  return all;
}

// Credits and privacy open pages in the game, in the player's language, and
// open no web address; each page's close (or the back key) leaves the
// information panel open under it.
TEST(InfoPanel, CreditsAndPrivacyArePagesInTheGame) {
  // A build without hosts: the suite's own local time host is not named.
  ScopedEnv no_time_host("GLYPHFALL_TIME_HOST", std::nullopt);
  for (const char* language : {"en-GB", "no-NB"}) {
    SCOPED_TRACE(language);
    Settings s;
    Game& g = s.kit.game();
    update_language(g, language);
    s.tap_info();
    auto* link = s.kit.find<obj_credits>();
    s.kit.tap(link->x, link->y);
    ASSERT_EQ(s.kit.rt().count<obj_credits_panel>(), 1u);
    s.kit.step();
    std::string page = drawn(s.kit);
    EXPECT_NE(page.find(g.TXT_CREDITS), std::string::npos);
    for (const Credit& c : credits()) {
      SCOPED_TRACE(c.work);
      EXPECT_NE(page.find(c.work), std::string::npos);
      EXPECT_NE(page.find(c.spdx), std::string::npos);
      EXPECT_NE(page.find(credit_part_caption(g, c.part)), std::string::npos);
    }
    auto* close = s.kit.find<obj_info_page_close>();
    ASSERT_NE(close, nullptr);
    s.kit.tap(close->x, close->y);
    EXPECT_EQ(s.kit.rt().count<parent_info_page>(), 0u);
    EXPECT_EQ(s.kit.rt().count<obj_info_splash>(), 1u) << "the information panel stays";

    auto* privacy = s.kit.find<obj_privacy_policy>();
    s.kit.tap(privacy->x, privacy->y);
    ASSERT_EQ(s.kit.rt().count<obj_privacy_panel>(), 1u);
    s.kit.step();
    page = drawn(s.kit);
    for (const std::string* p : {&g.TXT_PRIVACY_DEVICE, &g.TXT_PRIVACY_CLOUD, &g.TXT_PRIVACY_ADS,
                                 &g.TXT_PRIVACY_NOTHING_ELSE})
      EXPECT_NE(page.find(*p), std::string::npos) << *p;
    EXPECT_EQ(page.find(g.TXT_PRIVACY_HOSTS), std::string::npos) << "this build names no host";
    s.kit.key_back();
    s.kit.step();
    EXPECT_EQ(s.kit.rt().count<parent_info_page>(), 0u);
    EXPECT_EQ(s.kit.rt().count<obj_info_splash>(), 1u);
    EXPECT_TRUE(g.plat.opened_links.empty()) << "no page of the web";
  }
}

// The store link stands only in a build that names a store host.
TEST(InfoPanel, TheStoreLinkNeedsAStoreHost) {
  for (const char* host : {"", "http://127.0.0.1:9"}) {
    SCOPED_TRACE(host);
    setenv("GLYPHFALL_STORE_HOST", host, 1);
    Settings s;
    s.kit.game().ads = "ads";
    s.tap_info();
    auto texts = s.kit.canvas().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), s.kit.game().TXT_ADVERTISEMENT), texts.end());
    auto* store = s.kit.find<obj_buy_standard_version>();
    if (!*host) {
      EXPECT_EQ(store, nullptr);
      continue;
    }
    ASSERT_NE(store, nullptr);
    s.kit.tap(store->x, store->y);
    ASSERT_FALSE(s.kit.game().plat.opened_links.empty());
    EXPECT_EQ(s.kit.game().plat.opened_links.back(),
              std::string(host) + "/store/apps/details?id=" GLYPHFALL_FULL_PACKAGE);
  }
  unsetenv("GLYPHFALL_STORE_HOST");
}

TEST(InfoPanel, WaitsWhileAnotherDialogIsOpen) {
  Settings s;
  textbox_open(s.kit.game(), "title", textbox_ok, "text");
  s.tap_info();
  EXPECT_EQ(s.kit.rt().count<obj_info_splash>(), 0u);
  EXPECT_EQ(s.kit.game().textbox, 1);
}

// The install's copyright file comes from the same table as the credits
// page: one DEP-5 paragraph a row, its licence in full from the assets.
TEST(CreditsTable, TheCopyrightFileIsWrittenFromIt) {
  std::string text, why;
  ASSERT_TRUE(write_copyright_text(Kit::assets_dir(), &text, &why)) << why;
  EXPECT_EQ(
      text.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
      0u);
  for (const Credit& c : credits()) {
    SCOPED_TRACE(c.work);
    const std::string paragraph = std::string("\nFiles: ") + c.files +
                                  "\nCopyright: " + c.copyright + "\nLicense: " + c.licence + "\n";
    EXPECT_NE(text.find(paragraph), std::string::npos);
    if (*c.licence_file) {
      EXPECT_TRUE(std::filesystem::exists(Kit::assets_dir() + "/" + c.licence_file));
      EXPECT_NE(text.find(std::string("Debian's package ") + c.source), std::string::npos);
    }
  }
  // Every licence text beside a shipped file is in the table.
  for (const auto& e : std::filesystem::recursive_directory_iterator(Kit::assets_dir()))
    if (e.path().extension() == ".LICENSE") {
      const std::string rel = std::filesystem::relative(e.path(), Kit::assets_dir()).string();
      bool listed = false;
      for (const Credit& c : credits()) listed = listed || rel == c.licence_file;
      EXPECT_TRUE(listed) << rel;
    }
  // The install's copyright file is this text, as glyphfall_copyright writes
  // it: build/src/glyphfall_copyright assets dist/copyright.
  EXPECT_EQ(read_whole_file(GLYPHFALL_SOURCE_DIR "/dist/copyright").value_or(""), text)
      << "dist/copyright is not the table's: write it again";
  EXPECT_FALSE(write_copyright_text("/nonexistent", &text, &why));
  EXPECT_NE(why.find("/nonexistent/"), std::string::npos);
}

}  // namespace
