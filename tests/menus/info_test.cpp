// The information panel of the settings screen and its links.

#include "menus/info_screen.h"

#include <gtest/gtest.h>

#include "core/textbox.h"
#include "kit/kit.h"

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
  auto* credits = s.kit.find<obj_credits>();
  s.kit.tap(credits->x, credits->y);
  ASSERT_EQ(s.kit.game().plat.opened_links.size(), 1u);
  EXPECT_EQ(s.kit.game().plat.opened_links[0],
            std::string(GLYPHFALL_MAKER_HOST) + "/staff-credits");
  EXPECT_EQ(s.kit.rt().count<obj_info_splash>(), 1u) << "the panel stays open";
  s.tap_info();
  EXPECT_EQ(s.kit.game().textbox, 0);
  EXPECT_EQ(s.kit.all<parent_info_link>().size(), 0u);
  EXPECT_EQ(s.kit.rt().count<obj_info_splash>(), 0u);
}

TEST(InfoPanel, TheAdEditionAddsTheStoreLinkAndItsParagraph) {
  Settings s;
  s.kit.game().ads = "ads";
  s.tap_info();
  auto* store = s.kit.find<obj_buy_standard_version>();
  ASSERT_NE(store, nullptr);
  s.kit.tap(store->x, store->y);
  EXPECT_NE(s.kit.game().plat.opened_links.back().find("/store/apps/details?id="),
            std::string::npos);
  auto texts = s.kit.canvas().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), s.kit.game().TXT_ADVERTISEMENT), texts.end());
}

TEST(InfoPanel, WaitsWhileAnotherDialogIsOpen) {
  Settings s;
  textbox_open(s.kit.game(), "title", textbox_ok, "text");
  s.tap_info();
  EXPECT_EQ(s.kit.rt().count<obj_info_splash>(), 0u);
  EXPECT_EQ(s.kit.game().textbox, 1);
}

}  // namespace
