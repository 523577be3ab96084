// Booster tiles: selection by press, activation by a one-colour word of their
// colour, each type's effect, and a key's return to the pool.

#include "obstacles/boosters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "economy/reward.h"
#include "kit/level_fixture.h"
#include "levels/mission.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "platform/files/secure_file.h"
#include "progress/achievement.h"
#include "wordplay/word_display.h"

namespace {

// Cells are {column, row}, with row 6 at the bottom of a board seven cells wide. The words are
// spelled from here, so the tests put their boosters in higher rows, where the word does not use
// their cell.
const std::vector<Cell> bottom_row = {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}};
// Takes the leftmost n cells for a word of n letters. n may be 7 at most, since the iterator would
// otherwise run past the end of the row; a longer word has to build its own cells.
std::vector<Cell> first(size_t n) { return {bottom_row.begin(), bottom_row.begin() + n}; }

// A play of a level, with boosters placed where a test needs them.
struct Play : LevelPlay {
  using LevelPlay::LevelPlay;
  obj_booster* booster(Cell cell, int type, int colour) {
    return place_booster(cell, type, colour);
  }
};

// Two letters are spelled first so that there is a word the booster could disturb. The word, its
// stack and the tapped count are checked while the booster is selected, and the second press must
// undo the selection and still leave AT in place.
TEST(BoosterPress, TogglesTheSelectionOutsideTheWord) {
  Play p(4);
  obj_booster* b = p.booster({3, 5}, booster_moves, 2);
  spell(p.kit, first(2), "AT", {0});
  press_cell(p.kit, {3, 5});
  EXPECT_EQ(b->tap, 1);
  EXPECT_EQ(b->pick_state, 1);
  // The sign of blend_dir tells which way the highlight is heading: negative after selecting,
  // positive after deselecting.
  EXPECT_EQ(b->blend_dir, -5);
  EXPECT_EQ(p.plays("sound_booster_activate"), 1u);
  EXPECT_EQ(p.g().word, "AT");
  EXPECT_EQ(p.g().word_stack.size(), 2u) << "a booster is never on the word stack";
  EXPECT_EQ(p.g().tapped_letters, 2);

  press_cell(p.kit, {3, 5});
  EXPECT_EQ(b->tap, 0);
  EXPECT_EQ(b->pick_state, 0);
  EXPECT_EQ(b->blend_dir, 5);
  EXPECT_EQ(p.plays("sound_letter_tap_a"), 1u);
  EXPECT_EQ(p.g().word, "AT");
}

// Each case places a fresh booster, lets one step pass, and only then arranges the condition that
// blocks the press, so the step cannot alter or use up what was arranged.
TEST(BoosterPress, RefusedPressesChangeNothingAndAreSilent) {
  struct Case {
    const char* what;
    int type;
    std::function<void(Play&, obj_booster&)> arrange;
  };
  // A power counts only with equip set to 1; power_select then tells which one: 0 is the bomb, 1
  // the flash, 2 the brush. The skull comes twice because it must refuse both an ordinary press
  // and one made with the bomb, which a moves booster would accept.
  const Case cases[] = {
      {"a skull", booster_skull, [](Play&, obj_booster& b) { b.letter_color = 5; }},
      {"a skull with a power equipped", booster_skull,
       [](Play& p, obj_booster& b) {
         b.letter_color = 5;
         p.g().equip = 1;
         p.g().power_select = 0;
       }},
      {"an open dialog", booster_moves, [](Play& p, obj_booster&) { p.g().textbox = 1; }},
      {"the power menu", booster_moves, [](Play& p, obj_booster&) { p.g().power_menu = 1; }},
      {"a tile being swept off", booster_moves, [](Play&, obj_booster& b) { b.alarm[2] = 10; }},
      {"the flash", booster_moves,
       [](Play& p, obj_booster&) {
         p.g().equip = 1;
         p.g().power_select = 1;
       }},
      {"the brush on a key", booster_key,
       [](Play& p, obj_booster&) {
         p.g().equip = 1;
         p.g().power_select = 2;
       }},
  };
  for (const Case& c : cases) {
    Play p(4);
    obj_booster* b = p.booster({3, 5}, c.type, 1);
    p.kit.step();
    c.arrange(p, *b);
    // Counted after the arranging, so that sounds from setting up the board are left out and only
    // the press itself can change the number.
    size_t sounds = p.kit.audio().plays().size();
    press_cell(p.kit, {3, 5});
    EXPECT_EQ(b->tap, 0) << c.what;
    EXPECT_EQ(b->pick_state, 0) << c.what;
    EXPECT_EQ(p.kit.audio().plays().size(), sounds) << c.what;
  }
}

// With the bomb equipped, a press no longer selects the booster for a word. The first press only
// aims: the target gets pick_state 2 and the tiles in reach get 1. The power is used on the second
// press of the same cell.
TEST(BoosterPress, AnEquippedPowerMarksTheBoosterAndASecondPressUsesIt) {
  Play p(4);
  obj_booster* b = p.booster({3, 3}, booster_moves, 1);
  p.kit.step();
  p.g().equip = 1;
  p.g().power_select = 0;  // the bomb
  std::vector<std::string> calls;
  p.g().call_trace = &calls;
  press_cell(p.kit, {3, 3});
  EXPECT_EQ(b->tap, 1);
  EXPECT_EQ(b->pick_state, 2);
  // The diagonal neighbours {2, 2} and {4, 4} stand for the bomb's reach around {3, 3}, while {5,
  // 3} lies in the same row but two columns off.
  EXPECT_EQ(tile_at(p.kit, {2, 2})->pick_state, 1) << "the bomb's reach is shown";
  EXPECT_EQ(tile_at(p.kit, {4, 4})->pick_state, 1);
  EXPECT_EQ(tile_at(p.kit, {5, 3})->pick_state, 0) << "two cells away is out of reach";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "use_power"), 0);
  press_cell(p.kit, {3, 3});
  EXPECT_EQ(b->tap, 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "use_power"), 1);
  // The vector is declared after the play and so is destroyed before it. Clearing the pointer
  // keeps the game from writing to a dead vector during teardown.
  p.g().call_trace = nullptr;
}

// Both boosters are selected before the word is sent. A single colour in the list covers the whole
// word, so {2} makes LOVE one-coloured: 4 letters at 200 give 800. With {2, 2, 2, 4} the letters
// give 100 each, 400 in all, and neither booster acts, though both their colours occur in the
// word.
TEST(BoosterActivation, OnlyABoosterOfTheWordsOwnColourTakesEffect) {
  struct Case {
    std::vector<int> colours;
    int64_t score;
    bool activated;
  };
  for (const Case& c : {Case{{2}, 800, true}, Case{{2, 2, 2, 4}, 400, false}}) {
    Play p(4);
    obj_booster* blue_moves = p.booster({0, 5}, booster_moves, 2);
    obj_booster* green_time = p.booster({1, 5}, booster_time, 4);
    // Ids are kept because a booster that takes effect is destroyed, and its pointer must not be
    // read afterwards. Looking the id up again tells whether the instance is still there.
    InstanceId blue_id = blue_moves->id, green_id = green_time->id;
    p.kit.step();
    press_cell(p.kit, {0, 5});
    press_cell(p.kit, {1, 5});
    int moves = p.ctrl().moves, playtime = p.ctrl().playtime;
    spell(p.kit, first(4), "LOVE", c.colours);
    press_confirm(p.kit);
    auto* popup = p.kit.find<draw_word_score>();
    EXPECT_EQ(p.g().score, c.score);
    EXPECT_EQ(p.ctrl().playtime, playtime) << "the green booster is not the word's colour";
    auto* green = p.kit.rt().find_as<obj_booster>(green_id);
    ASSERT_NE(green, nullptr) << "the green booster stays";
    EXPECT_EQ(green->tap, 0);
    EXPECT_EQ(green->pick_state, 0);
    EXPECT_EQ(popup->time_bonus, 0);
    if (c.activated) {
      // Sending the word costs one move and the booster gives one back, so the counter ends where
      // it began. In the mixed-colour case below only the cost remains.
      EXPECT_EQ(p.ctrl().moves, moves) << "one move spent, one added";
      EXPECT_EQ(p.kit.rt().find(blue_id), nullptr);
      EXPECT_EQ(popup->caption(), "+800");
      EXPECT_EQ(popup->move_bonus, 1);
      EXPECT_EQ(popup->moves, 1);
    } else {
      EXPECT_EQ(p.ctrl().moves, moves - 1);
      auto* blue = p.kit.rt().find_as<obj_booster>(blue_id);
      ASSERT_NE(blue, nullptr);
      EXPECT_EQ(blue->tap, 0) << "every booster loses its selection";
      EXPECT_EQ(popup->move_bonus, 0);
    }
  }
}

TEST(BoosterActivation, TwoTimeBoostersAddTheWordsLengthEach) {
  Play p(33);
  p.booster({0, 5}, booster_time, 3);
  p.booster({1, 5}, booster_time, 3);
  p.kit.step();
  press_cell(p.kit, {0, 5});
  press_cell(p.kit, {1, 5});
  spell(p.kit, first(5), "HOUSE", {3});
  p.ctrl().alarm[1] = 300;  // the clock holds still while the word is sent
  int playtime = p.ctrl().playtime;
  press_confirm(p.kit);
  // HOUSE has five letters and each of the two boosters adds five, hence 10. In the popup,
  // time_bonus is a flag that stays at 1 for two boosters, while time carries the sum.
  EXPECT_EQ(p.ctrl().playtime, playtime + 10);
  auto* popup = p.kit.find<draw_word_score>();
  EXPECT_EQ(popup->time_bonus, 1);
  EXPECT_EQ(popup->time, 10);
  EXPECT_EQ(popup->move_bonus, 0);
}

// The booster's value is added to the word's length: LOVE counts as 4 + 2 = 6. The longer length
// replaces the real one, so the six-letter mission advances and the four-letter mission does not.
TEST(BoosterActivation, AWordLengthBoosterLengthensTheWordForMissions) {
  Play p(1);
  p.g().level_type = 2;
  auto mission = [&](int length) {
    auto* m = p.kit.rt().create<obj_mission>(0, -500);
    m->mission_type = mission_word_length;
    m->target_length = length;
    m->target_number = 3;
    p.ctrl().mission.push_back(m->id);
    return m;
  };
  obj_mission* four = mission(4);
  obj_mission* six = mission(6);
  obj_booster* b = p.booster({0, 5}, booster_length, 1);
  b->value = 2;
  InstanceId id = b->id;
  p.kit.step();
  press_cell(p.kit, {0, 5});
  spell(p.kit, first(4), "LOVE", {1});
  press_confirm(p.kit);
  EXPECT_EQ(six->current_number, 1);
  EXPECT_EQ(four->current_number, 0);
  EXPECT_EQ(p.kit.rt().find(id), nullptr);
}

// The letter is chosen from the level's missions, and without a letter mission the booster keeps
// the one it carries, here Q. The booster has colour 0, so a word of colour 0 sets it off.
TEST(BoosterActivation, ALetterBoosterBecomesALetterTileForTheNextWord) {
  struct Case {
    int level;
    const char* expected;  // level 13 asks for N; level 1 has no letter mission
  };
  for (const Case& c : {Case{13, "N"}, Case{1, "Q"}}) {
    Play p(c.level);
    obj_booster* b = p.booster({0, 5}, booster_letter, 0);
    b->letter = "Q";
    InstanceId id = b->id;
    p.kit.step();
    press_cell(p.kit, {0, 5});
    spell(p.kit, first(3), "CAT", {0});
    press_confirm(p.kit);
    // The same id now finds an obj_letter: the booster is turned into a letter tile and not
    // removed like the boosters that are used up.
    auto* tile = p.kit.rt().find_as<obj_letter>(id);
    ASSERT_NE(tile, nullptr) << c.level;
    EXPECT_EQ(tile->letter, c.expected);
    EXPECT_EQ(tile->type, 0);
    EXPECT_EQ(tile->letter_color, 0) << "the tile keeps its colour";
    EXPECT_EQ(tile->tap, 0);
    // It falls into the gap and takes part in words like any letter.
    settle_board(p.kit);
    // Positions go into a set, so two tiles sharing a cell would count once. A full board of 7 by
    // 7 gives 49 distinct positions; the height limit leaves out tiles above the board.
    std::set<std::pair<double, double>> cells;
    for (parent_letter* t : p.kit.all<parent_letter>())
      if (t->y > 300) cells.insert({t->x, t->y});
    EXPECT_EQ(cells.size(), 49u) << "no tile falls into the new letter";
    // CAT emptied {0, 6}, directly below the booster's cell {0, 5}, so the new letter drops one
    // row and is then pressed at {0, 6}.
    EXPECT_EQ(tile->y, 1140);
    press_cell(p.kit, {0, 6});
    EXPECT_EQ(p.g().word, c.expected);
  }
}

// The word's boosters act before the word counts for the missions: a letter
// booster in the word that completes the N mission still becomes an N.
TEST(BoosterActivation, ALetterBoosterChoosesBeforeTheWordCountsForTheMissions) {
  Play p(13);
  obj_mission* letter_n = nullptr;
  for (obj_mission* m : missions_of(p.g(), p.ctrl()))
    if (m->mission_type == mission_letter && m->target_letter == "N") letter_n = m;
  ASSERT_NE(letter_n, nullptr) << "level 13 asks for N";
  // One N short of its target, the mission is completed by the single N in TEN. If the word were
  // counted first, the mission would already be done when the booster chose, and Q would show that
  // wrong order.
  letter_n->current_number = letter_n->target_number - 1;
  obj_booster* b = p.booster({0, 5}, booster_letter, 0);
  b->letter = "Q";
  InstanceId id = b->id;
  p.kit.step();
  press_cell(p.kit, {0, 5});
  spell(p.kit, first(3), "TEN", {0});
  press_confirm(p.kit);
  EXPECT_EQ(letter_n->complete, 1);
  auto* tile = p.kit.rt().find_as<obj_letter>(id);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->letter, "N");
}

TEST(BoosterActivation, AMysteryBoxGivesAMysteryBoxReward) {
  Play p(4);
  size_t rewards = p.g().rewards_list.size();
  obj_booster* b = p.booster({0, 5}, booster_mystery_box, 3);
  InstanceId id = b->id;
  p.kit.step();
  press_cell(p.kit, {0, 5});
  spell(p.kit, first(3), "CAT", {3});
  std::vector<std::string> calls;
  p.g().call_trace = &calls;
  press_confirm(p.kit);
  p.g().call_trace = nullptr;
  ASSERT_EQ(p.g().rewards_list.size(), rewards + 1);
  auto* reward = p.kit.rt().find_as<obj_reward>(p.g().rewards_list.back());
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->type, 1);
  EXPECT_EQ(reward->tier, 0);
  EXPECT_EQ(p.kit.rt().find(id), nullptr);
  auto saved = std::find(calls.begin(), calls.end(), "update_rewards_list");
  auto asked = std::find(calls.begin(), calls.end(), "check_tutorial");
  // A call that was not traced yields end(), so both conditions together prove that both calls
  // happened, and in this order.
  EXPECT_TRUE(saved < asked && asked != calls.end()) << "the box is kept before the message";
}

// The box's reward is saved at once, after the word's own counts: a game
// closed right after it still holds the word's cash and its long-word count.
TEST(BoosterActivation, TheMysteryBoxsSaveHoldsTheWordThatFoundIt) {
  Play p(4);
  p.g().level_type = LevelType::free_mode;  // a word earns cash
  int64_t cash = p.g().cash, long_words = p.g().words_10_letters;
  // Placed high on the board because the ten-letter word does not fit in the bottom row and also
  // takes up part of row 5.
  p.booster({6, 3}, booster_mystery_box, 3);
  p.kit.step();
  press_cell(p.kit, {6, 3});
  std::vector<Cell> cells;
  // Fills the bottom row from left to right, then goes on in the row above: i = 6 gives {6, 6}, i
  // = 7 gives {0, 5} and i = 9 gives {2, 5}.
  for (int i = 0; i < 10; ++i) cells.push_back({i % 7, 6 - i / 7});
  spell(p.kit, cells, "CHARACTERS", {3});
  press_confirm(p.kit);
  ASSERT_EQ(p.g().cash, cash + 200);
  SaveMap saved;
  std::string error;
  // The file is read while the play is still running, with no save requested by the test, so what
  // it holds was written during the confirm press.
  ASSERT_EQ(read_secure_map(FileArea(p.kit.data_dir()), save_file_name, &saved, &error),
            SecureRead::ok)
      << error;
  const double* saved_cash = saved.find_number("Cash");
  const double* saved_long_words = saved.find_number("Words10Letters");
  ASSERT_TRUE(saved_cash && saved_long_words);
  EXPECT_EQ(*saved_cash, static_cast<double>(cash + 200));
  EXPECT_EQ(*saved_long_words, static_cast<double>(long_words + 1));
}

// The box saves the game in the middle of its word: that save must hold the
// word itself counted, not only the box.
TEST(BoosterActivation, TheSaveAMysteryBoxMakesHoldsItsWordCounted) {
  Play p(4);
  // The counters are noted before the word. CAT in a single colour must raise both the word count
  // and the one-colour count by one in the saved file.
  const int64_t words = p.g().words_created;
  const int64_t colour_words = p.g().words_color;
  const size_t rewards = p.g().rewards_list.size();
  p.booster({0, 5}, booster_mystery_box, 3);
  p.kit.step();
  press_cell(p.kit, {0, 5});
  spell(p.kit, first(3), "CAT", {3});
  press_confirm(p.kit);
  ASSERT_EQ(p.g().rewards_list.size(), rewards + 1);

  KeyValueMap saved;
  std::string error;
  ASSERT_EQ(read_secure_map(p.g().plat.files, save_file_name, &saved, &error), SecureRead::ok)
      << error;
  ASSERT_NE(saved.find_number("WordsCreated"), nullptr);
  EXPECT_EQ(*saved.find_number("WordsCreated"), words + 1);
  EXPECT_EQ(*saved.find_number("ColorBonus"), colour_words + 1);
  EXPECT_EQ(*saved.find_number("NumRewards"), rewards + 1);
}

// The test sets up nothing for the key to open; the count goes up by one for the key itself, not
// for each lock.
TEST(BoosterActivation, AKeyCountsOneUnlockWhateverItOpens) {
  Play p(4);
  int64_t unlocked = p.g().locks_unlocked;
  p.booster({0, 5}, booster_key, 2);
  p.kit.step();
  press_cell(p.kit, {0, 5});
  spell(p.kit, first(3), "CAT", {2});
  press_confirm(p.kit);
  EXPECT_EQ(p.g().locks_unlocked, unlocked + 1);
  // The locksmith's achievement hears of it.
  for (auto* a : p.kit.rt().all<obj_achievement>()) {
    if (a->identifier == "LOCKSMITH") {
      EXPECT_EQ(a->count, unlocked + 1);
    }
  }
}

// The pool holds a count for each colour. Destroying an unused key of colour 3 raises keys[3] from
// 0 to 1, a used one leaves it at 0, and the neighbouring colour's count stays untouched in both
// cases.
TEST(KeyPool, AKeyThatLeavesUnusedGoesBackToThePool) {
  struct Case {
    int used;
    int pool_after;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 0}}) {
    Play p(4);
    obj_booster* key = p.booster({2, 2}, booster_key, 3);
    key->used = c.used;
    // Set after the key is placed, so the count starts from a known zero whatever the level's
    // setup or the placing did to it.
    p.ctrl().keys[3] = 0;
    p.kit.rt().destroy(key);  // as a bomb removes it
    p.kit.step();
    EXPECT_EQ(p.ctrl().keys[3], c.pool_after) << "used " << c.used;
    EXPECT_EQ(p.ctrl().keys[2], 0);
  }
}

}  // namespace
