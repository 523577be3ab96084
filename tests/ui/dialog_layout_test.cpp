// Every dialog and panel of the game keeps its buttons and pictures on its
// own panel: read from the recorded drawing, each image drawn over the
// topmost panel whose centre lies on the panel lies wholly within it.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/scene_names.h"
#include "core/textbox.h"
#include "economy/collection_screen.h"
#include "economy/rewards.h"
#include "economy/rewards_screen.h"
#include "economy/shop.h"
#include "menus/info_screen.h"
#include "modes/bonus_reward.h"
#include "tutorials/parent_tutorial.h"
#include "kit/level_fixture.h"
#include "levels/level_answers.h"
#include "levels/mission_panel.h"
#include "localisation/progress_bar.h"
#include "powers/power_menu.h"
#include "progress/achievements_screen.h"

namespace {

struct Area {
  double x0, y0, x1, y1;
};

// The image of a sprite call: its frame's size scaled about its origin.
Area image_of(const SpriteSheet& sheet, const DrawCall& c) {
  const SpriteInfo* info = sheet.find(c.name);
  if (!info) return {c.x, c.y, c.x, c.y};
  const double xs = std::abs(c.sprite.xscale), ys = std::abs(c.sprite.yscale);
  const double left = c.x - info->xorigin * xs, top = c.y - info->yorigin * ys;
  return {left, top, left + info->width * xs, top + info->height * ys};
}

const std::set<std::string> panel_images = {"spr_textbox_rounded", "spr_info_panel",
                                            "spr_inventory_splash", "spr_power_menu"};

// What the last frame drew sticking out of the topmost panel, or "no panel".
std::string outside_the_panel(Kit& kit) {
  const SpriteSheet& sheet = kit.canvas().sprites();
  const auto calls = kit.canvas().calls();
  size_t top = calls.size();
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i].kind == DrawCall::Kind::sprite && panel_images.count(calls[i].name)) top = i;
  if (top == calls.size()) return "no panel";
  const Area panel = image_of(sheet, calls[top]);
  std::string out;
  for (size_t i = top + 1; i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    if (c.kind != DrawCall::Kind::sprite) continue;
    const Area a = image_of(sheet, c);
    const double cx = (a.x0 + a.x1) / 2, cy = (a.y0 + a.y1) / 2;
    if (cx < panel.x0 || cx > panel.x1 || cy < panel.y0 || cy > panel.y1) continue;
    if (a.x0 < panel.x0 || a.x1 > panel.x1 || a.y0 < panel.y0 || a.y1 > panel.y1)
      out += c.name + " at (" + std::to_string(int(c.x)) + ", " + std::to_string(int(c.y)) +
             ") over " + calls[top].name + " (" + std::to_string(int(panel.y0)) + "-" +
             std::to_string(int(panel.y1)) + "); ";
  }
  return out;
}

template <class T>
void tap_first(Kit& kit) {
  auto* t = kit.find<T>();
  ASSERT_NE(t, nullptr);
  kit.tap(t->x, t->y);
}

template <class T>
bool shows(Kit& kit) {
  return kit.find<T>() != nullptr;
}

KitOptions screen(const char* scene) {
  return KitOptions{.first_scene = scene, .tutorials_seen = true};
}

TEST(DialogLayout, EveryDialogAndPanelKeepsItsButtonsOnItsPanel) {
  struct Case {
    const char* name;
    KitOptions options;
    std::function<void(Kit&)> open;
    bool (*shown)(Kit&);  // the kind that opened is there
  };
  const Case cases[] = {
      {"message", screen("room_menu"),
       [](Kit& k) { textbox_open(k.game(), "Title", textbox_ok, "A message of one line."); },
       shows<obj_button_answer_ok>},
      {"question", screen("room_menu"),
       [](Kit& k) { textbox_open(k.game(), "Title", textbox_yes_no, "A question?"); },
       shows<obj_button_answer_yes>},
      {"progress", screen("room_language"),
       [](Kit& k) { open_progress_dialog(k.game(), "Title", textbox_progress_cancel, "Waiting."); },
       shows<obj_progress_bar>},
      {"shop purchase", screen("room_shop"),
       [](Kit& k) {
         k.game().cash = 100000;
         tap_first<obj_shop_parent>(k);
       },
       shows<obj_shop_splash>},
      {"shop help", screen("room_shop"),
       [](Kit& k) {
         tap_first<obj_shop_parent>(k);
         tap_first<obj_shop_help>(k);
       },
       shows<obj_shop_help_splash>},
      {"achievement", screen("room_achievements"),
       [](Kit& k) { achievement_splash_open(k.game(), 0); }, shows<obj_achievement_splash>},
      {"opened mystery box", screen("room_rewards"),
       [](Kit& k) {
         add_reward(k.game(), reward_type_mystery_box, 0);
         k.rt().goto_scene("room_rewards");
         k.step(2);
         tap_first<obj_reward_tile>(k);
       },
       shows<obj_reward_splash>},
      {"opened prize box", screen("room_rewards"),
       [](Kit& k) {
         add_reward(k.game(), reward_type_prize_box, 4);
         k.rt().goto_scene("room_rewards");
         k.step(2);
         tap_first<obj_reward_tile>(k);
       },
       shows<obj_reward_splash>},
      {"inventory", screen(room::collection), [](Kit& k) { tap_first<obj_button_inventory>(k); },
       shows<obj_inventory_splash>},
      {"information", screen("room_settings"), [](Kit& k) { k.tap(960, 420); },
       shows<obj_info_splash>},
      {"mission panel", play_options(1, 12), [](Kit& k) { settle_board(k); },
       shows<obj_mission_status>},
      {"tutorial", KitOptions{.first_scene = "room_level", .level = 12}, [](Kit&) {},
       shows<parent_tutorial>},
      {"power menu", play_options(1, 1),
       [](Kit& k) {
         settle_board(k);
         power_menu_open(k.game(), 1);
       },
       shows<obj_power_menu>},
      {"bonus reward", play_options(1, -1),
       [](Kit& k) {
         settle_board(k);
         k.game().score = 3000;
         answer_result_first_step(k.game());
       },
       shows<obj_all_or_nothing_reward>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kit kit(c.options);
    kit.step(2);
    c.open(kit);
    kit.step(3);
    ASSERT_TRUE(c.shown(kit));
    EXPECT_EQ(outside_the_panel(kit), "");
  }
}

}  // namespace
