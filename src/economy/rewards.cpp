/*
 * Keeps the player's unopened boxes, rolls their contents on opening and hands out the daily
 * bonus. A box is a persistent record whose id sits in rewards_list, and each change to the list
 * must be followed by renumbering, since a record's pos mirrors its place there. open_reward takes
 * a box out, lets one of the open_ functions create its items, then credits and saves them in one
 * go. Except for bought boxes, which are numbered but not saved here, additions end in
 * update_rewards_list, which does both.
 */
#include "economy/rewards.h"

#include "core/game.h"
#include "economy/bingo.h"
#include "economy/box_content.h"
#include "economy/reward.h"
#include "economy/rewards_screen.h"
#include "economy/shop.h"
#include "core/save_progress.h"
#include "progress/achievement_toast.h"
#include "ui/menu_icons.h"

namespace {
constexpr double centre_x = 540, centre_y = 960;

// n itself can come up, so roll(g, 9) has ten outcomes.
int roll(Game& g, int n) { return static_cast<int>(g.plat.random.irandom(n)); }

// New records at the end of rewards_list, never beyond max_rewards.
void keep_rewards(Game& g, int type, int tier, int count) {
  // Boxes beyond the limit are dropped without notice; those that still fit are kept.
  for (int i = 0; i < count && g.rewards_list.size() < max_rewards; ++i) {
    auto* r = g.rt.create<obj_reward>(0, -500);
    r->type = type;
    r->tier = tier;
    g.rewards_list.push_back(r->id);
  }
}

// Each record's pos is its place in rewards_list.
void number_rewards(Game& g) {
  for (size_t i = 0; i < g.rewards_list.size(); ++i)
    if (auto* r = g.rt.find_as<obj_reward>(g.rewards_list[i])) r->pos = static_cast<int>(i);
}

void open_prize_box(Game& g, int tier) {
  // Any tier has a 4 in 10 chance of just 2000 cash. Tier 1 pays cash on the other rolls too:
  // 16000 on 0, 8000 on 1-2 and 4000 on 3-5.
  int r = roll(g, 9);
  if (r >= 6 || tier == 1) {
    int64_t cash = r >= 6 ? 2000 : r == 0 ? 16000 : r <= 2 ? 8000 : 4000;
    add_box_reward_cash(g, centre_x, centre_y, cash);
    return;
  }
  static const double three[] = {360, 540, 720}, two[] = {450, 630}, one[] = {540};
  const double* xs = r == 0 ? three : r <= 2 ? two : one;
  // The other tiers give three items on a 0, two on 1-2 and one on 3-5. Tier 4 holds letters; tier
  // 0 draws from power group 2, tier 2 from group 0 and tier 3 from group 1.
  int count = r == 0 ? 3 : r <= 2 ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    if (tier == 4)
      add_box_reward_letter(g, xs[i], centre_y);
    else
      add_box_reward_power(g, xs[i], centre_y, tier == 0 ? 2 : tier == 2 ? 0 : 1);
  }
}

void open_mystery_box(Game& g) {
  for (double x : {360.0, 540.0, 720.0}) {
    // Of 21 outcomes one is a ticket, ten (10-19) a power from a random group and ten (0-9) a
    // letter, rolled separately for each place.
    int r = roll(g, 20);
    if (r == 20)
      add_box_reward_ticket(g, x, centre_y, 1);
    else if (r >= 10)
      add_box_reward_power(g, x, centre_y, roll(g, 2));
    else
      add_box_reward_letter(g, x, centre_y);
  }
}

void open_daily_bonus(Game& g, int tier) {
  int t = tier < 0 || tier > 4 ? 0 : tier;
  // Tier 0 pays 4000-8000 and tier 3 16000-20000, in steps of 100; tier 4 has its own range,
  // 20000-30000.
  int64_t cash = t == 4 ? 20000 + 100 * roll(g, 100) : 4000 * (t + 1) + 100 * roll(g, 40);
  add_box_reward_cash(g, 450, centre_y, cash);
  add_box_reward_ticket(g, 630, centre_y, t == 4 ? 2 : 1);
}

void open_bingo_box(Game& g) {
  // Each pick leaves the list, so the letters differ until the rarest ones run out. The list is
  // then read again and, with nothing credited yet, comes back the same: two rarest letters give
  // both, both again, then one of them.
  std::vector<int> rare = get_list_rare_items(g);
  for (double x : {300.0, 420.0, 540.0, 660.0, 780.0}) {
    if (rare.empty()) rare = get_list_rare_items(g);
    if (rare.empty()) return;
    auto pick = rare.begin() + roll(g, static_cast<int>(rare.size()) - 1);
    add_box_reward_specific_letter(g, x, centre_y, *pick);
    rare.erase(pick);
  }
}
}  // namespace

void add_reward(Game& game, int type, int tier) { add_rewards(game, type, tier, 1); }

void add_rewards(Game& game, int type, int tier, int count) {
  keep_rewards(game, type, tier, count);
  update_rewards_list(game);
}

void keep_bought_boxes(Game& game, const PurchaseMade& bought) {
  if (bought.article != shop_mystery_box && bought.article != shop_bingo_box) return;
  // Numbers the list but does not save, unlike add_rewards, so saving is left to the caller.
  keep_rewards(game,
               bought.article == shop_bingo_box ? reward_type_bingo_box : reward_type_mystery_box,
               0, bought.count);
  number_rewards(game);
}

void add_mystery_box(Game& game, const MysteryBoxFound&) {
  add_reward(game, reward_type_mystery_box, 0);
}

void keep_earned_reward(Game& game, const RewardEarned& earned) {
  add_reward(game, earned.type, earned.tier);
}

void update_rewards_list(Game& game) {
  trace_call(game, "update_rewards_list");
  // Positions are set before the save, so the records are already in step with the list when it is
  // written.
  number_rewards(game);
  save_progress(game);
}

void open_reward(Game& game, int pos) {
  trace_call(game, "open_reward");
  if (pos < 0 || pos >= static_cast<int>(game.rewards_list.size())) return;
  InstanceId id = game.rewards_list[pos];
  // The id leaves the list before anything is rolled. If its record turns out to be missing, the
  // shortened list is still saved and no dialog opens.
  game.rewards_list.erase(game.rewards_list.begin() + pos);
  auto* reward = game.rt.find_as<obj_reward>(id);
  if (!reward) {
    update_rewards_list(game);
    return;
  }
  game.rt.create<obj_reward_splash>(centre_x, centre_y)->type = reward->type;
  switch (reward->type) {
    case reward_type_prize_box:
      open_prize_box(game, reward->tier);
      break;
    case reward_type_mystery_box:
      open_mystery_box(game);
      break;
    case reward_type_daily_bonus:
      open_daily_bonus(game, reward->tier);
      break;
    case reward_type_bingo_box:
      open_bingo_box(game);
      break;
  }
  // The record goes only after its type and tier have been read for the last time.
  game.rt.destroy(reward);
  // Credited only once every item is rolled (a bingo box reads the stocks as
  // they were), and saved together with the shorter list: the box and its
  // contents never part on disk. The dialog only shows what was credited.
  for (auto* item : game.rt.all<obj_box_content>()) credit_box_content(game, *item);
  update_rewards_list(game);
}

int daily_bonus_tier(int day) {
  // Entry 0 is a filler so that the day is the index: day 5 gives tier 2, day 7 tier 4.
  static constexpr int tiers[8] = {0, 0, 0, 1, 1, 2, 3, 4};
  return day >= 1 && day <= 7 ? tiers[day] : 0;
}

void give_daily_bonus(Game& game, int day) {
  trace_call(game, "give_daily_bonus");
  // A day outside 1-7 gets no box, but the word, the refresh and the toast below still follow.
  if (day >= 1 && day <= 7) add_reward(game, reward_type_daily_bonus, daily_bonus_tier(day));
  int lang = game.language >= 0 && game.language < max_languages ? game.language : 0;
  // With the word list full, the day simply brings no new word.
  if (game.bingo_list[lang].size() < max_bingo_words) add_bingo_word(game, lang);
  game.refresh_words = 0;
  auto* toast = game.rt.create<obj_achievement_toast>(540, -200);
  toast->type = toast_type_daily_bonus;
  toast->title = game.TXT_DAILY_BONUS;
  toast->desc = game.TXT_DESC_DAILY_BONUS;
  toast->ach_sprite = "spr_menu_icons";
  toast->ach_image = rewards_button_icon;
  toast->count = day;
  // add_reward saved before the word and the refresh were changed, so they need this second save.
  save_progress(game);
}
