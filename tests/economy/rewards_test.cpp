// Reward boxes: the odds of every box's contents, crediting with its limits,
// the rewards screen's tiles, single openings credited and saved at once, the
// collect-all sequence, and the daily bonus.

#include "economy/rewards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "economy/box_content.h"
#include "economy/reward.h"
#include "economy/rewards_screen.h"
#include "menus/main_menu_buttons.h"
#include "kit/kit.h"
#include "localisation/update_language.h"
#include "core/texts.h"
#include "progress/achievement_toast.h"
#include "tutorials/tutorial_schedule.h"

namespace {
// What one content item showed.
struct Item {
  // These are copies, because roll() destroys the content objects they are read from before it
  // returns.
  int type = 0;
  int64_t amount = 0;
  int item = 0;
  std::string letter;
  int color = 0;
  double x = 0;
};

class RewardsTest : public testing::Test {
 protected:
  Kit kit{KitOptions{.first_scene = "room_rewards"}};
  // Refers to the game the kit starts with; after kit.restart() a test takes kit.game() again.
  Game& g = kit.game();

  // Runs before each test body, so the rewards screen has had two steps to set itself up when the
  // test begins.
  void SetUp() override { kit.step(2); }

  // Opens a box of this type and tier and returns what it shows, then takes
  // the dialog away and the credit back, so every roll meets the same stocks.
  std::vector<Item> roll(int type, int tier) {
    // The record goes straight into the list: only the opening saves.
    auto* r = kit.rt().create<obj_reward>(0, -500);
    r->type = type;
    r->tier = tier;
    // open_reward(g, 0) below opens the first box of the list, so the list must be empty before
    // this push. Opening takes the box off again, which leaves it empty for the next roll.
    g.rewards_list.push_back(r->id);
    // The tuple holds copies of the stocks and std::tie writes them back after the opening.
    // Without this, hundreds of rolls would run into the limits, and the bingo box, which looks
    // for the rarest letters, would meet different stocks each time.
    auto stocks = std::tuple(g.cash, g.tickets, g.power_count, g.inventory);
    open_reward(g, 0);
    std::tie(g.cash, g.tickets, g.power_count, g.inventory) = stocks;
    std::vector<Item> out;
    for (auto* c : kit.all<obj_box_content>()) {
      out.push_back({c->type, c->amount, c->item, c->letter, c->color, c->x});
      // An item left alive would be counted again among the contents of the next roll.
      kit.rt().destroy(c, false);
    }
    for (auto* s : kit.all<obj_reward_splash>()) kit.rt().destroy(s);
    return out;
  }
  // Null when no tile has this slot, so a caller must know that the slot is filled.
  obj_reward_tile* tile(int slot) {
    for (auto* t : kit.all<obj_reward_tile>())
      if (t->slot == slot) return t;
    return nullptr;
  }
  // Taps where the button stands, so the press goes through the same input handling as a player's.
  // A failed assertion returns from this helper, not from the test.
  template <class T>
  void press() {
    auto* b = kit.find<T>();
    ASSERT_NE(b, nullptr) << "no such button";
    kit.tap(b->x, b->y);
  }
  // Compares whole strings, so "+1" does not match a text such as "+ 1" or "+12".
  bool drew_text(const std::string& text) {
    auto texts = kit.canvas().texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  std::string last_sound() {
    auto& plays = kit.audio().plays();
    return plays.empty() ? "" : plays.back().name;
  }
};

// A short description of what one opening showed, by kind and count.
std::string outcome(const std::vector<Item>& items) {
  // A lone cash item is named by its amount, because the cash outcomes differ in nothing else.
  // Other openings are named by their count and the kind of their first item. An empty box becomes
  // "0 of kind -1", which no odds table lists, so it fails the test.
  if (items.size() == 1 && items[0].type == content_cash)
    return "cash " + std::to_string(items[0].amount);
  return std::to_string(items.size()) + " of kind " +
         std::to_string(items.empty() ? -1 : items[0].type);
}

constexpr int openings = 1500;
constexpr double tolerance = 0.04;

TEST_F(RewardsTest, PrizeBoxOddsByTier) {
  struct Case {
    int tier;
    std::map<std::string, double> odds;
    // Compared as a whole set below: a power missing from 1500 openings fails the test just as a
    // foreign one does.
    std::set<int> powers;  // powers the tier may give
  };
  const Case cases[] = {
      {0,
       {{"cash 2000", .4}, {"3 of kind 1", .1}, {"2 of kind 1", .2}, {"1 of kind 1", .3}},
       {6, 7, 8, 9}},
      {1, {{"cash 2000", .4}, {"cash 16000", .1}, {"cash 8000", .2}, {"cash 4000", .3}}, {}},
      {2,
       {{"cash 2000", .4}, {"3 of kind 1", .1}, {"2 of kind 1", .2}, {"1 of kind 1", .3}},
       {0, 3}},
      {3,
       {{"cash 2000", .4}, {"3 of kind 1", .1}, {"2 of kind 1", .2}, {"1 of kind 1", .3}},
       {4, 5}},
      {4, {{"cash 2000", .4}, {"3 of kind 2", .1}, {"2 of kind 2", .2}, {"1 of kind 2", .3}}, {}},
  };
  for (const Case& c : cases) {
    std::map<std::string, int> seen;
    std::map<int, int> powers;
    for (int i = 0; i < openings; ++i) {
      auto items = roll(reward_type_prize_box, c.tier);
      ++seen[outcome(items)];
      std::vector<double> xs;
      for (auto& it : items) {
        xs.push_back(it.x);
        if (it.type == content_power) ++powers[it.item];
      }
      std::sort(xs.begin(), xs.end());
      // Indexed by the number of items. They stand 180 apart around 540, so two items are at 450
      // and 630.
      static const std::vector<double> places[4] = {{}, {540}, {450, 630}, {360, 540, 720}};
      // Has to come before the lookup, as a fourth item would read past the end of places.
      ASSERT_LE(xs.size(), 3u);
      EXPECT_EQ(xs, places[xs.size()]);
    }
    // This loop catches outcomes the table does not list. The next one checks the share of each
    // listed outcome, and one that never came up counts as 0 there.
    for (auto& [name, count] : seen)
      EXPECT_TRUE(c.odds.count(name)) << "tier " << c.tier << " gave " << name;
    for (auto& [name, p] : c.odds)
      EXPECT_NEAR(seen[name] / double(openings), p, tolerance) << "tier " << c.tier << " " << name;
    std::set<int> kinds;
    for (auto& [power, n] : powers) kinds.insert(power);
    EXPECT_EQ(kinds, c.powers) << "tier " << c.tier;
  }
}

TEST_F(RewardsTest, MysteryBoxOddsAndPowerGroups) {
  std::map<int, int> kinds, powers;
  std::map<int, int> colours;
  int slots = 0;
  for (int i = 0; i < openings; ++i) {
    auto items = roll(reward_type_mystery_box, 0);
    ASSERT_EQ(items.size(), 3u);
    for (auto& it : items) {
      ++slots;
      ++kinds[it.type];
      if (it.type == content_power) ++powers[it.item];
      if (it.type == content_letter) ++colours[it.color];
      EXPECT_EQ(it.amount, 1);
    }
  }
  // Tickets make up about 0.048 of the slots, so the usual tolerance of 0.04 would accept almost
  // none at all. With 4500 slots a tolerance of 0.01 is still about three standard deviations.
  EXPECT_NEAR(kinds[content_ticket] / double(slots), 1 / 21.0, 0.01);
  EXPECT_NEAR(kinds[content_power] / double(slots), 10 / 21.0, tolerance);
  EXPECT_NEAR(kinds[content_letter] / double(slots), 10 / 21.0, tolerance);
  EXPECT_EQ(kinds[content_cash], 0);
  // A group is drawn first: the two-power groups give each power a sixth,
  // the four-power group each a twelfth.
  int total_powers = kinds[content_power];
  // Three groups have a third each: a third split over two powers is 1/6, over four powers 1/12.
  // Powers 6 and 9 are checked for the group of four.
  for (auto [power, share] : std::map<int, double>{
           {0, 1 / 6.0}, {3, 1 / 6.0}, {4, 1 / 6.0}, {5, 1 / 6.0}, {6, 1 / 12.0}, {9, 1 / 12.0}})
    EXPECT_NEAR(powers[power] / double(total_powers), share, tolerance) << "power " << power;
  EXPECT_EQ(powers[1] + powers[2], 0) << "flash and brush never come out of a box";
  for (int colour = 0; colour < 5; ++colour)
    EXPECT_NEAR(colours[colour] / double(kinds[content_letter]), 0.2, tolerance);
}

TEST_F(RewardsTest, DailyBonusCashRangesAndTickets) {
  struct Case {
    int tier;
    // The cash ranges of neighbouring tiers meet end to end, so 8000 can come from tier 0 or tier
    // 1. The last tier is the widest and the one with two tickets.
    int64_t low, high, tickets;
  };
  for (Case c : {Case{0, 4000, 8000, 1}, Case{1, 8000, 12000, 1}, Case{2, 12000, 16000, 1},
                 Case{3, 16000, 20000, 1}, Case{4, 20000, 30000, 2}}) {
    // Each starts at the opposite end of the range, so an amount within the range moves both
    // inwards from the first opening on.
    int64_t lowest = c.high, highest = c.low;
    double sum = 0;
    for (int i = 0; i < openings / 3; ++i) {
      auto items = roll(reward_type_daily_bonus, c.tier);
      ASSERT_EQ(items.size(), 2u);
      // Sorted from left to right, so the checks do not depend on the order in which the objects
      // are found.
      std::sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.x < b.x; });
      ASSERT_EQ(items[0].type, content_cash);
      EXPECT_EQ(items[0].x, 450);
      EXPECT_EQ(items[0].amount % 100, 0);
      lowest = std::min(lowest, items[0].amount);
      highest = std::max(highest, items[0].amount);
      sum += items[0].amount;
      ASSERT_EQ(items[1].type, content_ticket);
      EXPECT_EQ(items[1].x, 630);
      EXPECT_EQ(items[1].amount, c.tickets);
    }
    EXPECT_GE(lowest, c.low) << "tier " << c.tier;
    EXPECT_LE(highest, c.high) << "tier " << c.tier;
    // The two checks above would also pass for a range that is too narrow. These ask that the
    // extremes come within 300 of the ends, so tier 0 must give 4300 or less at least once.
    EXPECT_LE(lowest, c.low + 300) << "tier " << c.tier << " never came near its lowest cash";
    EXPECT_GE(highest, c.high - 300) << "tier " << c.tier << " never came near its highest cash";
    // The mean may be off by 5 percent of the range's width: tier 0 must average 6000 give or take
    // 200, which rules out strongly lopsided draws.
    EXPECT_NEAR(sum / (openings / 3), (c.low + c.high) / 2.0, (c.high - c.low) * 0.05);
  }
}

TEST_F(RewardsTest, BingoBoxGivesTheRarestLetters) {
  auto items_of = [](const std::vector<Item>& items) {
    std::vector<int> out;
    for (auto& it : items) {
      EXPECT_EQ(it.type, content_letter);
      // Turns the colour and letter shown back into the stock index, so a C of colour 1 becomes 26
      // + 2 = 28.
      out.push_back(it.color * 26 + (it.letter[0] - 'A'));
    }
    return out;
  };
  // Every stock at 0: five different letter-and-colour items.
  for (int i = 0; i < 50; ++i) {
    auto items = items_of(roll(reward_type_bingo_box, 0));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 5u);
  }
  // Only C of colour 1 (index 28) and Q of colour 4 (index 120) at the lowest stock.
  g.inventory.fill(3);
  g.inventory[28] = g.inventory[120] = 1;
  EXPECT_EQ(get_list_rare_items(g), (std::vector<int>{28, 120}));
  for (int i = 0; i < 50; ++i) {
    auto items = items_of(roll(reward_type_bingo_box, 0));
    ASSERT_EQ(items.size(), 5u);
    // With two rare items for five places, items 0 and 1 hold both, and so do items 2 and 3. A
    // rare item comes again only after the others have had their turn, and the fifth place takes
    // either.
    for (int pair = 0; pair < 2; ++pair)
      EXPECT_EQ(std::set<int>(items.begin() + 2 * pair, items.begin() + 2 * pair + 2),
                (std::set<int>{28, 120}));
    EXPECT_TRUE(items[4] == 28 || items[4] == 120);
  }
}

TEST_F(RewardsTest, CreditingRespectsLimits) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*make)(Game&);
    int64_t cash_before;
    int tickets_before, stock_before;
    // A value of -1 stands for the refund of whichever power was drawn, which is not known when
    // the table is written. At the limits the sums are cut: 9990000 + 20000 gives 9999999, and 98
    // + 2 tickets give 99.
    int64_t cash_after;
    int tickets_after, stock_after;
  };
  const Case cases[] = {
      {"cash", [](Game& g) { add_box_reward_cash(g, 540, 960, 4000); }, 100, 0, 0, 4100, 0, 0},
      {"cash at the limit", [](Game& g) { add_box_reward_cash(g, 540, 960, 20000); }, 9990000, 0, 0,
       9999999, 0, 0},
      {"tickets", [](Game& g) { add_box_reward_ticket(g, 540, 960, 2); }, 0, 5, 0, 0, 7, 0},
      {"tickets at the limit", [](Game& g) { add_box_reward_ticket(g, 540, 960, 2); }, 0, 98, 0, 0,
       99, 0},
      // Group 1 is raincloud or explosion; both stocks are set alike below.
      {"power", [](Game& g) { add_box_reward_power(g, 540, 960, 1); }, 0, 0, 10, 0, 0, 11},
      {"power at the limit pays its refund", [](Game& g) { add_box_reward_power(g, 540, 960, 1); },
       0, 0, 99, -1, 0, 99},
      {"refund at the cash limit", [](Game& g) { add_box_reward_power(g, 540, 960, 1); }, 9999000,
       0, 99, 9999999, 0, 99},
  };
  for (const Case& c : cases) {
    g.cash = c.cash_before;
    g.tickets = c.tickets_before;
    // The power is drawn at random from the group, so both candidates get the same stock and the
    // expected result holds for either.
    g.power_count[4] = g.power_count[5] = c.stock_before;
    c.make(g);
    auto* item = kit.find<obj_box_content>();
    // Copied out because textbox_close() below takes the item away, while the checks after it
    // still need the index.
    int power = item->item;
    credit_box_content(g, *item);
    int64_t cash_after = c.cash_after >= 0 ? c.cash_after : power_refund(power);
    EXPECT_EQ(g.cash, cash_after) << c.what;
    EXPECT_EQ(g.tickets, c.tickets_after) << c.what;
    EXPECT_EQ(g.power_count[power], c.stock_after) << c.what;
    // The item was credited when its box opened; closing the dialog only
    // takes it away.
    g.textbox = 1;
    textbox_close(g);
    EXPECT_EQ(kit.all<obj_box_content>().size(), 0u);
    EXPECT_EQ(g.cash, cash_after) << c.what << " credited twice";
    EXPECT_EQ(g.tickets, c.tickets_after) << c.what << " credited twice";
    EXPECT_EQ(g.power_count[power], c.stock_after) << c.what << " credited twice";
  }
}

TEST_F(RewardsTest, LettersGoToTheInventory) {
  // Index 2 * 26 + 7 = 59 is colour 2 and the seventh letter after A, which is H.
  add_box_reward_specific_letter(g, 540, 960, 2 * 26 + 7);
  auto* c = kit.find<obj_box_content>();
  EXPECT_EQ(c->letter, "H");
  EXPECT_EQ(c->color, 2);
  credit_box_content(g, *c);
  EXPECT_EQ(g.inventory[59], 1);
}

TEST_F(RewardsTest, TapOpensThatRewardAndCollectCredits) {
  g.tutorial[tutorial_first_ticket] = 1;  // tickets explained before: no message after Collect
  // Three different types, so the list order can be told apart after the middle box has gone.
  add_reward(g, reward_type_mystery_box, 0);
  add_reward(g, reward_type_daily_bonus, 4);
  add_reward(g, reward_type_prize_box, 1);
  kit.step();
  std::vector<std::string> calls;
  // While this is set, the game notes the names of traced calls here. It must be set back to null
  // before the vector goes out of scope.
  g.call_trace = &calls;
  kit.tap(tile(1)->x, tile(1)->y);
  EXPECT_EQ(std::ranges::count(calls, "secure_save"), 1) << "one save for the box and its credit";
  EXPECT_EQ(g.textbox, 1);
  ASSERT_NE(kit.find<obj_reward_splash>(), nullptr);
  EXPECT_EQ(kit.find<obj_reward_splash>()->type, reward_type_daily_bonus);
  EXPECT_TRUE(drew_text(g.TXT_DAILY_BONUS));
  EXPECT_TRUE(drew_text("+ 2"));
  EXPECT_FALSE(drew_text("1/3")) << "a single opening shows no progress";
  // The opened box left the list and its contents were credited at once.
  ASSERT_EQ(g.rewards_list.size(), 2u);
  // The remaining boxes move up, and their pos must again match their place in the list.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(kit.rt().find_as<obj_reward>(g.rewards_list[i])->pos, i);
  int64_t cash = 0;
  for (auto* c : kit.all<obj_box_content>())
    if (c->type == content_cash) cash = c->amount;
  // Tier 4 pays at least 20000. The stocks started at 0, so the amount shown must equal the cash
  // now held.
  EXPECT_GE(cash, 20000);
  EXPECT_EQ(g.cash, cash);
  EXPECT_EQ(g.tickets, 2);
  // A tile under the dialog does nothing.
  kit.tap(tile(0)->x, tile(0)->y);
  EXPECT_EQ(g.rewards_list.size(), 2u);

  // Forgets the save made on opening, so the counts below belong to Collect alone.
  calls.clear();
  press<obj_reward_collect>();
  g.call_trace = nullptr;
  EXPECT_EQ(std::ranges::count(calls, "secure_save"), 0) << "nothing is left to credit";
  EXPECT_EQ(std::ranges::count(calls, "check_tutorial"), 1) << "the box held tickets";
  EXPECT_EQ(g.textbox, 0);
  EXPECT_EQ(g.cash, cash);
  EXPECT_EQ(g.tickets, 2);
  EXPECT_EQ(kit.all<obj_reward_splash>().size(), 0u);
  EXPECT_EQ(kit.all<obj_reward_collect>().size(), 0u);
  EXPECT_EQ(last_sound(), "sound_confirmation_positive");

  // A restart keeps the two unopened boxes in their order.
  kit.restart();
  // The restart replaced the game, so g must not be used from here on.
  Game& g2 = kit.game();
  ASSERT_EQ(g2.rewards_list.size(), 2u);
  EXPECT_EQ(kit.rt().find_as<obj_reward>(g2.rewards_list[0])->type, reward_type_mystery_box);
  EXPECT_EQ(kit.rt().find_as<obj_reward>(g2.rewards_list[1])->type, reward_type_prize_box);
  EXPECT_EQ(kit.rt().find_as<obj_reward>(g2.rewards_list[1])->tier, 1);
  EXPECT_EQ(g2.cash, cash);
}

TEST_F(RewardsTest, NineRewardsShowEightTilesAndTheRest) {
  for (int i = 0; i < 9; ++i) add_reward(g, reward_type_prize_box, i % 5);
  kit.step();
  // Eight tiles are shown and the ninth box is named as the rest.
  EXPECT_TRUE(drew_text("+1"));
  auto ninth = g.rewards_list[8];
  kit.tap(tile(0)->x, tile(0)->y);
  press<obj_reward_collect>();
  kit.step();
  EXPECT_FALSE(drew_text("+1"));
  // Opening the first box moves the others up by one, which brings the ninth to index 7, the last
  // visible tile.
  EXPECT_EQ(g.rewards_list[7], ninth);
  EXPECT_EQ(kit.rt().find_as<obj_reward>(ninth)->pos, 7);
}

TEST_F(RewardsTest, CollectAllRunsThroughNextAndClose) {
  auto* all = kit.find<obj_button_collect_all>();
  ASSERT_NE(all, nullptr);
  kit.step();
  // Looks in the frame drawn last for the button's picture at the button's own position and takes
  // an alpha below 1 as greyed. False also when the picture was not drawn, which is why a step
  // comes before each use.
  auto greyed = [&] {
    for (const DrawCall& c : kit.canvas().calls())
      if (c.name == "spr_button_720x120" && c.x == all->x && c.y == all->y) return c.alpha < 1;
    return false;
  };
  EXPECT_TRUE(greyed());
  kit.tap(all->x, all->y);
  EXPECT_EQ(g.textbox, 0) << "nothing to open";

  for (int i = 0; i < 3; ++i) add_reward(g, reward_type_daily_bonus, 0);
  kit.step();
  EXPECT_FALSE(greyed());
  kit.tap(all->x, all->y);
  EXPECT_EQ(last_sound(), "sound_button_menu");
  // One box is already open and off the list, yet the progress reads 1/3: the total is the number
  // of boxes at the start of the run.
  EXPECT_EQ(g.rewards_list.size(), 2u);
  EXPECT_EQ(g.tickets, 1) << "the first box was credited as it opened";
  EXPECT_TRUE(drew_text("1/3"));
  EXPECT_EQ(kit.find<obj_reward_collect_next>()->button_title, g.TXT_NEXT);
  press<obj_reward_collect_next>();
  EXPECT_EQ(g.tickets, 2);
  EXPECT_EQ(g.textbox, 1);
  EXPECT_TRUE(drew_text("2/3"));
  // A daily bonus box shows cash and tickets, so two items are the second box's alone; four would
  // mean that the first box's were left behind.
  EXPECT_EQ(kit.all<obj_box_content>().size(), 2u) << "the first box's items are gone";
  press<obj_reward_collect_close>();
  EXPECT_EQ(g.tickets, 2);
  EXPECT_EQ(g.textbox, 0);
  // Close ends the run early: the third box stays unopened, moves to pos 0 and pays nothing.
  ASSERT_EQ(g.rewards_list.size(), 1u);
  EXPECT_EQ(kit.rt().find_as<obj_reward>(g.rewards_list[0])->pos, 0);
  EXPECT_EQ(all->running, 0);

  // The last box: Next reads OK and opens nothing more.
  kit.tap(all->x, all->y);
  // A new run counts afresh from the boxes that are left, not on from 2/3.
  EXPECT_TRUE(drew_text("1/1"));
  kit.step();
  EXPECT_EQ(kit.find<obj_reward_collect_next>()->button_title, g.TXT_OK);
  press<obj_reward_collect_next>();
  EXPECT_EQ(last_sound(), "sound_confirmation_positive");
  EXPECT_EQ(g.textbox, 0);
  EXPECT_EQ(g.tickets, 3);
  EXPECT_TRUE(g.rewards_list.empty());
  EXPECT_EQ(kit.all<obj_reward_splash>().size(), 0u);
}

TEST_F(RewardsTest, DailyBonusByStreakDay) {
  // Indexed by the day of the streak. Slot 0 is a filler, as day 0 gives no box and is never
  // looked up.
  const int tiers[8] = {-1, 0, 0, 1, 1, 2, 3, 4};
  for (int day = 0; day <= 8; ++day) {
    g.rewards_list.clear();
    // Set to the used state each time, so the check below sees that the bonus itself resets it.
    g.refresh_words = 1;
    size_t toasts = g.ach_queue.size();
    give_daily_bonus(g, day);
    EXPECT_EQ(g.refresh_words, 0);
    ASSERT_EQ(g.ach_queue.size(), toasts + 1);
    auto* toast = kit.rt().find_as<obj_achievement_toast>(g.ach_queue.back());
    EXPECT_EQ(toast->type, toast_type_daily_bonus);
    EXPECT_EQ(toast->count, day);
    // Days 0 and 8 lie outside the streak of seven. They still bring the toast and the word
    // refresh but no box, and skipping them here also keeps the lookup inside tiers.
    if (day < 1 || day > 7) {
      EXPECT_TRUE(g.rewards_list.empty()) << "day " << day;
      continue;
    }
    ASSERT_EQ(g.rewards_list.size(), 1u);
    auto* r = kit.rt().find_as<obj_reward>(g.rewards_list[0]);
    EXPECT_EQ(r->type, reward_type_daily_bonus);
    EXPECT_EQ(r->tier, tiers[day]) << "day " << day;
  }
}
}  // namespace

namespace {
// A new bingo word comes only while the current language's list holds fewer
// than ten; the other language's list does not count.
TEST_F(RewardsTest, DailyBonusAddsABingoWordBelowTenInTheCurrentLanguage) {
  struct Case {
    int language;
    size_t english, norsk;  // words in each list
    bool adds;
  };
  const Case cases[] = {
      {0, 9, 10, true}, {0, 10, 0, false}, {1, 10, 9, true}, {1, 0, 10, false}, {0, 0, 0, true}};
  // The lists are overwritten with empty ids below, so the real ones are kept and put back at the
  // end.
  auto saved = g.bingo_list;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "language " << c.language << ", " << c.english << "/" << c.norsk);
    g.language = c.language;
    // Only the length matters to the rule under test, so the entries need not point to real
    // records.
    g.bingo_list[0].assign(c.english, no_instance);
    g.bingo_list[1].assign(c.norsk, no_instance);
    std::vector<std::string> calls;
    g.call_trace = &calls;
    give_daily_bonus(g, 1);
    g.call_trace = nullptr;
    // Counts the call rather than the list's growth. In the case {1, 10, 9} the full English list
    // must not hold back a word for the Norwegian one.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "add_bingo_word"), c.adds ? 1 : 0);
  }
  g.bingo_list = saved;
  g.language = 0;
}

// The toast shows the main menu's rewards icon, the same with sound off.
TEST_F(RewardsTest, DailyBonusToastShowsTheRewardsIcon) {
  for (int sound : {1, 0}) {
    SCOPED_TRACE(sound);
    g.sound = sound;
    give_daily_bonus(g, 3);
    int shown = -1;
    // The toast needs some steps before its icon is drawn, so up to ten frames are searched,
    // stopping at the first hit. If none comes, shown stays -1 and the check fails.
    for (int i = 0; i < 10 && shown < 0; ++i) {
      kit.step();
      for (const DrawCall& d : kit.canvas().calls_of(DrawCall::Kind::sprite))
        if (d.name == "spr_menu_icons" && d.y == 1380 - 20) shown = d.image;
    }
    EXPECT_EQ(shown, rewards_button_icon);
    // Removes this round's toast and its queue entry, so the second round can find only its own
    // icon.
    for (auto* t : kit.all<obj_achievement_toast>()) kit.rt().destroy(t);
    g.ach_queue.clear();
  }
}
// A daily bonus that arrives is seen: its toast names the day of the streak
// in the player's language, and the menu's rewards row counts the boxes
// waiting to be opened.
TEST(DailyBonusSeen, ToastNamesTheDayAndTheMenuCountsTheBoxes) {
  struct Case {
    const char* code;
    const char* day_text;
  };
  for (const Case& c : {Case{"en-GB", "Day 3 of 7"}, Case{"no-NB", "Dag 3 av 7"}}) {
    SCOPED_TRACE(c.code);
    // A new game for each language, so the boxes added in the first round do not raise the second
    // round's count.
    Kit kit;
    kit.step(2);
    Game& g = kit.game();
    update_language(g, c.code);
    // Texts drawn on the rewards row's icon.
    auto badge = [&] {
      auto* row = kit.find<obj_button_rewards>();
      std::vector<std::string> shown;
      // Takes the texts drawn within 60 of the icon, which stands 300 to the left of the row's
      // centre. It reads the last frame, so a change shows only after a step.
      for (const DrawCall& d : kit.canvas().calls_of(DrawCall::Kind::text))
        if (std::abs(d.x - (row->x - 300)) < 60 && std::abs(d.y - row->y) < 60)
          shown.push_back(d.name);
      return shown;
    };
    EXPECT_EQ(badge(), std::vector<std::string>{}) << "no box, no badge";
    // Day 3 gives one box and the line below adds a second, hence the "2" expected on the badge.
    give_daily_bonus(g, 3);
    add_reward(g, reward_type_mystery_box, 0);
    bool day_named = false;
    for (int i = 0; i < 10 && !day_named; ++i) {
      kit.step();
      const auto texts = kit.canvas().texts();
      day_named = std::ranges::find(texts, c.day_text) != texts.end();
    }
    EXPECT_TRUE(day_named);
    // The toasts go first and a step follows, so the badge is read from a frame drawn without
    // them.
    for (auto* t : kit.all<obj_achievement_toast>()) kit.rt().destroy(t);
    g.ach_queue.clear();
    kit.step();
    EXPECT_EQ(badge(), std::vector<std::string>{"2"});
  }
}

}  // namespace
