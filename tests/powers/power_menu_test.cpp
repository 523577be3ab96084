// The powers button, the power and colour menus, the stock and the limit of
// powers per level.

#include "powers/power_menu.h"

#include <gtest/gtest.h>

#include <map>

#include "obstacles/snake_segment.h"
#include "powers/power_fixture.h"
#include "powers/use_power.h"

namespace {

// The powers the open menu shows, keyed by slot (1-6).
std::map<int, int> menu_slots(Kit& kit) {
  // Slot centres stand 144 apart, from 180 to 900. A button that matches none of them exactly is
  // left out of the map, so a misplaced power shows up as a missing slot.
  const double xs[6] = {180, 324, 468, 612, 756, 900};
  std::map<int, int> out;
  for (auto* b : kit.all<obj_button_power>())
    for (int i = 0; i < 6; ++i)
      if (b->x == xs[i] && b->y == 960) out[i + 1] = b->type;
  return out;
}

// The opacity of each power's face drawn this frame.
std::map<int, double> face_alpha(PowerLevel& l) {
  // A draw call does not say which power it belongs to, so faces are matched to buttons by
  // position. Callers step once with the menu open first, so that there is a frame to read.
  std::map<int, double> out;
  for (const DrawCall& d : l.kit.canvas().calls_of(DrawCall::Kind::sprite))
    if (d.name == "spr_power_120x120")
      for (auto* b : l.kit.all<obj_button_power>())
        if (b->x == d.x && b->y == d.y) out[b->type] = d.sprite.alpha;
  return out;
}

TEST(PowerMenu, ThePowersButtonOpensAndClosesTheMenu) {
  PowerLevel l;
  // Moves the mark past the sounds of setting up the level, so the count below covers the tap
  // alone.
  l.listen();
  l.tap_powers_button();
  EXPECT_EQ(l.g().power_menu, 1);
  EXPECT_EQ(l.g().power_select, -1);
  EXPECT_EQ(l.heard("sound_button_menu"), 1);
  ASSERT_NE(l.kit.find<obj_power_menu>(), nullptr);
  l.kit.step();
  auto texts = l.kit.canvas().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), l.g().TXT_POWERS), texts.end());
  // While the menu is open the board and the word buttons do nothing.
  parent_letter* t = tile_at(l.kit, {3, 3});
  press_cell(l.kit, {3, 3});
  EXPECT_EQ(t->tap, 0);
  l.tap_powers_button();
  EXPECT_EQ(l.g().power_menu, 0);
  EXPECT_EQ(l.kit.find<obj_power_menu>(), nullptr);
  EXPECT_TRUE(l.kit.all<obj_button_power>().empty());
}

TEST(PowerMenu, EachLevelTypeOffersItsPowersInItsSlots) {
  using P = std::map<int, int>;
  struct Case {
    int level;
    const char* what;
    P slots;
  };
  // A power missing from glass levels leaves its slot empty: 1 and 6 stay bare and the others do
  // not move up. Hybrids with snakes give slots 5 and 6 to powers 8 and 9, so powers 1 and 2 drop
  // out and power 3 moves from slot 4 to slot 2.
  const Case cases[] = {
      {1, "moves", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}},
      {3, "time", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 6}, {6, 7}}},
      {16, "glass: no bomb, no explosion", {{2, 1}, {3, 2}, {4, 3}, {5, 4}}},
      {11, "snakes", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 8}, {6, 9}}},
      {31, "hybrid moves", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}},
      {32, "hybrid moves with snakes", {{1, 0}, {2, 3}, {3, 4}, {4, 5}, {5, 8}, {6, 9}}},
      {33, "hybrid time", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 6}, {6, 7}}},
      {42, "hybrid time with snakes", {{1, 0}, {2, 3}, {3, 6}, {4, 7}, {5, 8}, {6, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PowerLevel l(c.level);
    l.tap_powers_button();
    EXPECT_EQ(menu_slots(l.kit), c.slots);
  }
}

TEST(PowerMenu, LockedPowersStayOutExceptTheHybridBomb) {
  struct Case {
    int level;
    std::map<int, int> slots;
  };
  // Only the spray is unlocked, as on a first play of level 5.
  for (const Case& c : {Case{5, {{4, 3}}}, Case{31, {{1, 0}, {4, 3}}}}) {
    SCOPED_TRACE(c.level);
    PowerLevel l(c.level);
    // The fixture unlocks everything, so the locks go back on before the menu opens. The spray
    // keeps slot 4 on both levels; nothing closes the gap before it.
    l.g().power_unlocked.fill(0);
    l.g().power_unlocked[power_spray] = 1;
    l.tap_powers_button();
    EXPECT_EQ(menu_slots(l.kit), c.slots);
  }
}

TEST(PowerMenu, TheButtonRefusesBeforeLevelFiveHasAMedal) {
  PowerLevel l;
  l.g().level_cleared[5] = 0;
  // The button takes up the lost medal on a step, so its active flag is read only after one.
  l.kit.step();
  EXPECT_EQ(l.kit.find<obj_button_powers>()->active, 0);
  l.listen();
  l.tap_powers_button();
  EXPECT_EQ(l.g().power_menu, 0);
  EXPECT_EQ(l.heard("sound_button_scroll_stop_b"), 1);
  l.kit.step();
  bool greyed = false;
  for (const DrawCall& d : l.kit.canvas().calls_of(DrawCall::Kind::sprite))
    if (d.name == "spr_powers_90x90" && d.sprite.alpha == 0.5) greyed = true;
  EXPECT_TRUE(greyed);
}

TEST(PowerMenu, EquippingTheBombAndTappingTheButtonAgainUnequips) {
  PowerLevel l;
  l.tap_powers_button();
  l.tap_power(power_bomb);
  // The bomb needs no colour, so a single tap both closes the menu and equips it.
  EXPECT_EQ(l.g().power_menu, 0);
  EXPECT_EQ(l.g().equip, 1);
  EXPECT_EQ(l.g().power_select, power_bomb);
  // The button shows the bomb while it waits for a tile.
  l.kit.step();
  bool bomb_icon = false;
  for (const DrawCall& d : l.kit.canvas().calls_of(DrawCall::Kind::sprite))
    if (d.name == "spr_power_bomb_90x90" && d.y == 1800) bomb_icon = true;
  EXPECT_TRUE(bomb_icon);
  // A first press marks the target and its area; nothing is used yet.
  press_cell(l.kit, {3, 3});
  EXPECT_EQ(tile_at(l.kit, {3, 3})->pick_state, 2);
  EXPECT_EQ(tile_at(l.kit, {2, 2})->pick_state, 1);
  // With a power equipped, the same button cancels instead of opening the menu. A target that was
  // only marked costs nothing: the stock stays at the fixture's 3 and power_used at 0.
  l.tap_powers_button();
  EXPECT_EQ(l.g().equip, 0);
  EXPECT_EQ(l.g().power_select, -1);
  EXPECT_EQ(l.g().power_count[power_bomb], 3);
  EXPECT_EQ(l.ctrl().power_used, 0);
  EXPECT_EQ(tile_at(l.kit, {3, 3})->tap, 0);
}

TEST(PowerMenu, TheBrushLeadsToTheColourMenuWhichTheButtonCloses) {
  PowerLevel l;
  l.tap_powers_button();
  l.tap_power(power_brush);
  EXPECT_EQ(l.g().power_menu, 2);
  EXPECT_EQ(l.g().power_select, power_brush);
  // The brush is selected but not yet equipped, because it still needs a colour.
  EXPECT_EQ(l.g().equip, 0);
  EXPECT_EQ(l.g().color_select, l.g().theme);
  std::map<int, double> colours;
  for (auto* b : l.kit.all<obj_button_power_color>()) colours[b->color] = b->x;
  // Five buttons 144 apart around the centre at 540: the first is at 540 - 2 * 144 = 252, the last
  // at 828.
  EXPECT_EQ(colours, (std::map<int, double>{{0, 252}, {1, 396}, {2, 540}, {3, 684}, {4, 828}}));
  l.kit.step();
  auto texts = l.kit.canvas().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), l.g().TXT_CHOOSE_COLOR), texts.end());
  l.tap_powers_button();
  EXPECT_EQ(l.g().power_menu, 0);
  EXPECT_EQ(l.g().power_select, -1);
  EXPECT_EQ(l.g().equip, 0);
  EXPECT_TRUE(l.kit.all<obj_button_power_color>().empty());
  EXPECT_EQ(l.g().power_count[power_brush], 3);
}

TEST(PowerMenu, UsingAPowerTakesOneFromItsStockAndCountsInTheLevel) {
  PowerLevel l;
  parent_letter* t = tile_at(l.kit, {2, 2});
  // A fixed starting colour makes the change to 4 visible whatever the seed dealt.
  t->letter_color = 0;
  l.use(power_brush, 4, {2, 2});
  EXPECT_EQ(l.g().power_count[power_brush], 2);
  EXPECT_EQ(l.ctrl().power_used, 1);
  EXPECT_EQ(l.g().equip, 0);
  EXPECT_EQ(l.g().power_select, -1);
  // The stock is checked at once, the colour only after six steps. The same pointer is read again,
  // so the brush has to recolour the tile in place, not replace it.
  l.kit.step(6);
  EXPECT_EQ(t->letter_color, 4);
}

TEST(PowerMenu, PowersThatCannotBeUsedNowIgnoreTaps) {
  struct Case {
    const char* what;
    int power;
    void (*prepare)(PowerLevel&);
  };
  const Case cases[] = {
      {"no stock", power_bomb, [](PowerLevel& l) { l.g().power_count[power_bomb] = 0; }},
      {"a timestop running", power_timestop, [](PowerLevel& l) { l.g().time_stop = 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Level 3 is a time level, whose menu holds both powers under test.
    PowerLevel l(3);
    c.prepare(l);
    l.tap_powers_button();
    l.listen();
    // The button must still be there: a power that cannot be used now is refused, not hidden as a
    // locked one is.
    ASSERT_TRUE(l.tap_power(c.power));
    EXPECT_EQ(l.g().power_menu, 1);
    EXPECT_EQ(l.g().power_select, -1);
    EXPECT_EQ(l.kit.audio().plays().size(), l.heard_from) << "no sound";
    l.kit.step();
    EXPECT_EQ(face_alpha(l)[c.power], 0.4);
  }
}

TEST(PowerMenu, AfterTenPowersInALevelEveryPowerIsGreyedAndRefused) {
  // A stock of 20 leaves 10 after ten uses, so the limit per level is what refuses the eleventh,
  // not an empty stock.
  PowerLevel l(3, 1, 20);
  // No colour or target is passed: this power acts as soon as it is tapped in the menu.
  for (int i = 0; i < 10; ++i) l.use(power_restore);
  EXPECT_EQ(l.ctrl().power_used, 10);
  EXPECT_EQ(l.g().power_count[power_restore], 10);
  l.tap_powers_button();
  l.kit.step();
  auto alpha = face_alpha(l);
  // Without this check the loop below would pass on an empty map.
  ASSERT_EQ(alpha.size(), 6u);
  for (auto [power, a] : alpha) EXPECT_EQ(a, 0.4) << power;
  l.tap_power(power_restore);
  l.tap_power(power_bomb);
  EXPECT_EQ(l.g().power_select, -1);
  EXPECT_EQ(l.g().equip, 0);
  EXPECT_EQ(l.ctrl().power_used, 10);
  EXPECT_EQ(l.g().power_count[power_restore], 10);
}

TEST(PowerMenu, RadarAndAppleAreRefusedWhenNothingIsLeftToFind) {
  for (int power : {power_radar, power_apple}) {
    SCOPED_TRACE(power);
    PowerLevel l(11);
    // With each snake object marked as hit there is nothing left to reveal. Unlike an empty stock,
    // this refusal is heard.
    for (obj_snake* s : l.kit.all<obj_snake>()) s->hit = 1;
    l.tap_powers_button();
    l.listen();
    l.tap_power(power);
    EXPECT_EQ(l.heard("sound_button_scroll_stop_b"), 1);
    EXPECT_EQ(l.g().power_menu, 1) << "the menu stays open";
    EXPECT_EQ(l.g().power_select, -1);
    EXPECT_EQ(l.g().power_count[power], 3);
  }
}

TEST(PowerStock, AddingNeverGoesBeyondNinetyNine) {
  Kit kit(play_options());
  Game& g = kit.game();
  g.power_count[power_spray] = 99;
  add_power(g, power_spray, 2);
  EXPECT_EQ(g.power_count[power_spray], 99);
  // 98 + 5 would be 103; the sum is cut to 99 rather than the whole addition being refused.
  g.power_count[power_radar] = 98;
  add_power(g, power_radar, 5);
  EXPECT_EQ(g.power_count[power_radar], 99);
  add_power(g, power_apple, 1);
  EXPECT_EQ(g.power_count[power_apple], 1);
  add_power(g, 10, 1);  // no such power: nothing changes
}

}  // namespace
