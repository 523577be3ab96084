// The shop: its rows, the purchase dialog's quantity limits, buying powers
// and boxes, and the help text that returns to the purchase dialog.

#include "economy/shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/reward.h"
#include "economy/rewards.h"
#include "kit/level_fixture.h"
#include "kit/save_fixture.h"
#include "powers/powers.h"

namespace {
// Members are initialised in declaration order, so kit has to stand above g, which refers to the
// game inside it. Tests that call kit.restart() read kit.game() again afterwards instead of going
// on with g.
class ShopTest : public testing::Test {
 protected:
  Kit kit{KitOptions{.first_scene = "room_shop"}};
  Game& g = kit.game();

  // Enters the shop afresh with these powers unlocked and this much cash.
  void enter(std::vector<int> unlocked, int64_t cash) {
    // Only the unlock flags and the cash are reset here. Stock, rewards and level type carry over
    // between calls within one test, so a test that depends on them sets them itself. Each number
    // in `unlocked` indexes power_unlocked directly and must lie within it.
    g.power_unlocked.fill(0);
    for (int p : unlocked) g.power_unlocked[p] = 1;
    g.cash = cash;
    kit.rt().goto_scene("room_shop");
    kit.step(2);
  }
  void open_row(int type) {
    // The tap goes to the row's own position, visible or not, so a return from here doesn't prove
    // that a dialog opened; callers look at splash() for that. The return also skips the FAIL
    // below, which is reached only when no row has the type.
    for (auto* row : kit.all<obj_shop_parent>())
      if (row->type == type) return kit.tap(row->x, row->y);
    FAIL() << "no row for article " << type;
  }
  template <class Button>
  void press(int times = 1) {
    // The button is looked up again for each tap, so no pointer is kept across a tap that may
    // remove the dialog. A missing button ends this helper but not the calling test.
    for (int i = 0; i < times; ++i) {
      auto* b = kit.find<Button>();
      ASSERT_NE(b, nullptr);
      kit.tap(b->x, b->y);
    }
  }
  obj_shop_splash* splash() { return kit.find<obj_shop_splash>(); }
  // Needs at least one sound played before, since back() on an empty list is undefined.
  std::string last_sound() { return kit.audio().plays().back().name; }
};
}  // namespace

TEST_F(ShopTest, RowsListUnlockedPowersInShopOrderThenBothBoxes) {
  struct Case {
    std::vector<int> unlocked;
    std::vector<int> types;
  };
  for (const Case& c : {
           // In the third case the powers are given as 9, 0, 8 but expected as 0, 8, 9: the shop's
           // own order decides, not the order of unlocking.
           Case{{0, 1, 2, 3, 4, 5, 6, 7}, {2, 0, 1, 6, 3, 5, 7, 4, 20, 21}},
           Case{{}, {20, 21}},
           Case{{9, 0, 8}, {0, 8, 9, 20, 21}},
       }) {
    enter(c.unlocked, 0);
    // Slots start at -1, so a position that no row claims shows up as a mismatch. If two rows both
    // said position 0, one slot would keep its -1.
    std::vector<int> types(c.types.size(), -1);
    auto rows = kit.all<obj_shop_parent>();
    ASSERT_EQ(rows.size(), c.types.size());
    for (auto* row : rows) {
      // Stops before a position past the end could write outside `types`.
      ASSERT_LT(row->pos, static_cast<int>(types.size()));
      types[row->pos] = row->type;
      EXPECT_EQ(row->kind().is_a(obj_shop_box::kind_info), row->type >= 20);
    }
    EXPECT_EQ(types, c.types);
  }
  enter({0, 8}, 0);
  for (auto* row : kit.all<obj_shop_power>())
    EXPECT_EQ(row->color, row->type == 0 ? 1 : 0) << "display colour of power " << row->type;
}

TEST_F(ShopTest, ListScrollsToItsLastThreeRowsAndOnlyVisibleRowsOpen) {
  enter({0, 1, 2, 3, 4, 5, 6, 7}, 0);
  // Eight powers and two boxes make 10 rows of 200 each; less the window of 600, the list can
  // scroll by 1400.
  EXPECT_EQ(scroll_bound(g, shop_list), 10 * 200 - 600);
  // The fourth row stands just below the window of three.
  open_row(power_timestop);
  EXPECT_EQ(splash(), nullptr);
  for (int i = 0; i < 4; ++i) {
    press<obj_shop_scroll_down_10>();
    kit.step(20);
  }
  // The target equals the bound worked out above. 1400 / 200 = 7 rows have gone past the top,
  // which leaves the eighth, ninth and tenth in the window.
  EXPECT_EQ(kit.find<obj_shop>()->target_scroll, 1400);
  // The first visible row is now the raincloud.
  open_row(power_raincloud);
  ASSERT_NE(splash(), nullptr);
  EXPECT_EQ(splash()->type, power_raincloud);
  EXPECT_EQ(g.shop, 1);
}

// The balance stands over the rows whatever was played before the shop: a
// bonus, free or junior game leaves its level type behind.
TEST_F(ShopTest, ShowsTheCashAfterEveryKindOfPlay) {
  for (int type : {0, 5, 6, 7}) {
    SCOPED_TRACE(type);
    // Set before entering, as enter() leaves the level type alone.
    g.level_type = type;
    enter({}, 1234);
    const auto texts = kit.canvas().texts();
    EXPECT_NE(std::ranges::find(texts, g.TXT_MONEY), texts.end());
    EXPECT_NE(std::ranges::find(texts, "1234"), texts.end());
  }
}

TEST_F(ShopTest, PlusStopsAtCashAndAtTheStockLimit) {
  // A brush costs 1000, so two fit into 2999 and the third, at 3000, is one short. That refused
  // press plays the stop sound and leaves quantity and total as they were.
  enter({0, 2}, 2999);
  open_row(power_brush);
  press<obj_shop_incr>(3);
  EXPECT_EQ(splash()->buying, 2);
  EXPECT_EQ(splash()->total, 2000);
  EXPECT_EQ(last_sound(), "sound_button_scroll_stop_b");
  press<obj_shop_close>();
  EXPECT_EQ(g.shop, 0);
  EXPECT_EQ(splash(), nullptr);

  open_row(power_bomb);
  press<obj_shop_incr>();
  EXPECT_EQ(splash()->buying, 0) << "one bomb costs more than the cash";
  press<obj_shop_close>();

  g.cash = 1000000;
  // 97 in stock and 2 chosen make 99, so the last three of the five presses are refused.
  g.power_count[power_bomb] = 97;
  open_row(power_bomb);
  press<obj_shop_incr>(5);
  EXPECT_EQ(splash()->buying, 2) << "the stock may reach 99 but no more";
  // Boxes have no limit but the cash, up to the most boxes a save holds.
  press<obj_shop_close>();
  open_row(shop_mystery_box);
  press<obj_shop_incr>(100);
  EXPECT_EQ(splash()->buying, 100);
  press<obj_shop_close>();
  // Fills the list to two below max_rewards, counting what it already holds, so that only two of
  // the next five presses can take effect. Buying those two brings the save exactly to its limit
  // before the restart.
  add_rewards(g, reward_type_mystery_box, 0,
              max_rewards - 2 - static_cast<int>(g.rewards_list.size()));
  open_row(shop_mystery_box);
  press<obj_shop_incr>(5);
  EXPECT_EQ(splash()->buying, 2) << "no box beyond what a save can hold";
  press<obj_shop_buy>();
  kit.restart();
  EXPECT_EQ(kit.game().rewards_list.size(), static_cast<size_t>(max_rewards))
      << "every box bought comes back";
}

TEST_F(ShopTest, MinusStopsAtZero) {
  enter({}, 50000);
  open_row(shop_bingo_box);
  press<obj_shop_decr>();
  EXPECT_EQ(splash()->buying, 0);
  EXPECT_EQ(last_sound(), "sound_button_scroll_stop_b");
  // Two up and one down leave one box, so the total must come back to the price of a single one,
  // 15000.
  press<obj_shop_incr>(2);
  press<obj_shop_decr>();
  EXPECT_EQ(splash()->buying, 1);
  EXPECT_EQ(splash()->total, 15000);
  EXPECT_EQ(last_sound(), "sound_button_scroll");
}

TEST_F(ShopTest, BuyingPowersAddsToTheStockAndTakesTheCash) {
  enter({2}, 10000);
  // A stock that isn't zero shows that the purchase adds to it: 4 + 3 = 7, while the cash falls by
  // 3 * 1000 to 7000.
  g.power_count[power_brush] = 4;
  open_row(power_brush);
  press<obj_shop_incr>(3);
  press<obj_shop_buy>();
  EXPECT_EQ(g.power_count[power_brush], 7);
  EXPECT_EQ(g.cash, 7000);
  EXPECT_EQ(last_sound(), "sound_cash_earn");
  EXPECT_FALSE(kit.audio().plays().back().missing);
  ASSERT_NE(splash(), nullptr) << "the dialog stays open for another purchase";
  EXPECT_EQ(splash()->buying, 0);
  EXPECT_EQ(splash()->total, 0);
  // Buying nothing changes nothing.
  press<obj_shop_buy>();
  EXPECT_EQ(last_sound(), "sound_button_scroll_stop_b");
  EXPECT_EQ(g.power_count[power_brush], 7);
  EXPECT_EQ(g.cash, 7000);
}

TEST_F(ShopTest, BoughtBoxesJoinTheRewardsAndAreSaved) {
  struct Case {
    int article;
    int reward_type;
  };
  std::vector<int> expected;
  // Rewards the game already holds come first in the expected list, so the comparison after the
  // restart covers them as well as the bought boxes.
  for (InstanceId id : g.rewards_list) expected.push_back(kit.rt().find_as<obj_reward>(id)->type);
  for (Case c : {Case{shop_mystery_box, 1}, Case{shop_bingo_box, 3}}) {
    enter({}, 100000);
    open_row(c.article);
    press<obj_shop_incr>(3);
    std::vector<std::string> calls;
    g.call_trace = &calls;
    press<obj_shop_buy>();
    // The trace points at `calls`, which dies at the end of this pass, so it must be detached
    // before then.
    g.call_trace = nullptr;
    EXPECT_EQ(std::ranges::count(calls, "secure_save"), 1) << "the boxes and the cash as one";
    EXPECT_EQ(g.cash, 100000 - 3 * shop_price(c.article));
    EXPECT_EQ(splash()->buying, 0);
    // Both purchases add up: after the existing rewards the list ends in 1, 1, 1, 3, 3, 3. The
    // cash doesn't, because enter() sets it back to 100000 for each case.
    expected.insert(expected.end(), 3, c.reward_type);
  }
  kit.restart();
  Game& again = kit.game();
  std::vector<int> saved;
  for (InstanceId id : again.rewards_list) {
    auto* r = kit.rt().find_as<obj_reward>(id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->tier, 0);
    saved.push_back(r->type);
  }
  EXPECT_EQ(saved, expected) << "the boxes come last, in the order bought, and outlive the game";
}

// What a purchase leaves on the disk at once is the whole of it: the goods
// with the cash they cost, whichever kind of article was bought (a copy of
// the data folder taken right after, before any later save).
TEST_F(ShopTest, APurchaseReachesTheDiskWithItsCash) {
  struct Case {
    int article;
    int brushes;   // brushes the save holds after
    size_t boxes;  // reward records the save holds after
  };
  for (Case c :
       {Case{power_brush, 5, 0}, Case{shop_mystery_box, 2, 3}, Case{shop_bingo_box, 2, 3}}) {
    SCOPED_TRACE(c.article);
    // The cases share one kit, so stock and rewards are put back each time. From 2 brushes, buying
    // three gives 5; buying boxes leaves 2 brushes and adds three records.
    g.power_count[power_brush] = 2;
    g.rewards_list.clear();
    enter({power_brush}, 100000);
    open_row(c.article);
    press<obj_shop_incr>(3);
    press<obj_shop_buy>();
    TempDir copy;
    // Copied while the first game is still running, so nothing it might write on closing can count
    // towards the result.
    std::filesystem::copy(kit.data_dir(), copy.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    // Declared after `copy`, so this game is destroyed before the folder object it reads from.
    Kit later{KitOptions{.data_dir = copy.path()}};
    later.step();
    EXPECT_EQ(later.game().cash, 100000 - 3 * shop_price(c.article));
    EXPECT_EQ(later.game().power_count[power_brush], c.brushes);
    EXPECT_EQ(later.game().rewards_list.size(), c.boxes);
  }
}

TEST_F(ShopTest, HelpShowsTheDescriptionAndReturnsToAFreshDialog) {
  enter({0, 5}, 100000);
  open_row(power_explosion);
  press<obj_shop_incr>(2);
  press<obj_shop_help>();
  EXPECT_EQ(splash(), nullptr);
  EXPECT_EQ(g.shop_help_screen, 1);
  EXPECT_EQ(g.textbox, 1);
  auto* help = kit.find<obj_shop_help_splash>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->type, power_explosion);
  auto* ok = kit.find<obj_button_answer_ok>();
  ASSERT_NE(ok, nullptr);
  // One frame runs before the button's title is read, and another before the drawn texts are.
  kit.step();
  EXPECT_EQ(ok->button_title, g.TXT_BACK_LOWER);
  kit.step();
  std::vector<std::string> texts = kit.canvas().texts();
  EXPECT_NE(std::ranges::find(texts, g.TXT_DESC_EXPLOSION), texts.end());
  // Rows beneath stay shut while the help shows.
  open_row(power_bomb);
  EXPECT_EQ(splash(), nullptr);

  tap_ok(kit);
  ASSERT_NE(splash(), nullptr);
  EXPECT_EQ(splash()->type, power_explosion);
  EXPECT_EQ(splash()->color, power_display_color(power_explosion));
  EXPECT_EQ(splash()->buying, 0) << "the quantity chosen before the help is dropped";
  EXPECT_EQ(g.shop_help_screen, 0);
  EXPECT_EQ(g.shop, 1);
  EXPECT_EQ(kit.find<obj_shop_help_splash>(), nullptr);
  EXPECT_EQ(kit.audio().plays().back().pitch, 0.9);
}

TEST_F(ShopTest, DialogButtonsWaitWhileAMessageIsOpen) {
  enter({2}, 10000);
  open_row(power_brush);
  press<obj_shop_incr>();
  g.textbox = 1;
  // Counted after the first plus, whose own sound would otherwise blur the check that the next
  // three presses are silent.
  size_t sounds = kit.audio().plays().size();
  press<obj_shop_incr>();
  press<obj_shop_decr>();
  press<obj_shop_close>();
  EXPECT_EQ(kit.audio().plays().size(), sounds);
  // Pressed after the sound count is compared, because a refused buy isn't silent: it plays the
  // stop sound, yet the quantity stays 1 and the cash 10000.
  press<obj_shop_buy>();
  EXPECT_EQ(last_sound(), "sound_button_scroll_stop_b");
  EXPECT_EQ(splash()->buying, 1);
  EXPECT_EQ(g.cash, 10000);
  EXPECT_EQ(g.shop, 1);
}

TEST_F(ShopTest, RowsIgnoreTapsWhileThePurchaseDialogIsOpen) {
  enter({0, 2}, 10000);
  open_row(power_bomb);
  // Any power row serves as a start; the loop then settles on the brush's.
  auto* brush = kit.find<obj_shop_power>();
  for (auto* row : kit.all<obj_shop_power>())
    if (row->type == power_brush) brush = row;
  kit.tap(brush->x - 300, brush->y);  // the row's tile, clear of the dialog
  EXPECT_EQ(splash()->type, power_bomb);
}

TEST_F(ShopTest, LeavingTheScreenEndsItsDialog) {
  enter({}, 10000);
  open_row(shop_mystery_box);
  // The room changes with the dialog still open and no press on close, so clearing g.shop falls to
  // the change of screen itself.
  kit.rt().goto_scene("room_menu");
  kit.step(2);
  EXPECT_EQ(g.shop, 0) << "a stale flag would lock every menu button";
}
