// The keyboard away from the board: Return answers dialogs and turns
// tutorial pages, Tab's focus ring walks a screen's buttons, lists scroll.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "core/focus_ring.h"
#include "core/textbox.h"
#include "economy/collection_screen.h"
#include "economy/shop.h"
#include "kit/board_fixture.h"
#include "kit/tutorial_fixture.h"
#include "levels/level_select.h"
#include "menus/ctrl_menu.h"
#include "menus/info_screen.h"
#include "menus/main_menu_buttons.h"
#include "menus/menu_buttons.h"
#include "persistence/online_panel.h"
#include "powers/power_fixture.h"

namespace {

// The key is only handed over by the first call; the step lets the game act on it. One press is
// thus one step, and anything that takes longer to show needs further steps from the caller.
void press(Kit& kit, InputKey k, bool shift = false) {
  kit.key(k, shift);
  kit.step();
}

TEST(KeyboardDialogs, ReturnAnswersOkAndYes) {
  Kit kit(KitOptions{.first_scene = "room_menu"});
  kit.step(2);
  Game& g = kit.game();
  g.text_button = 0;
  g.text_answer = 0;
  textbox_open(g, "T", textbox_ok, "");
  kit.step();
  press(kit, InputKey::enter);
  EXPECT_EQ(g.textbox, 0) << "OK closed the dialog";
  // The exit prompt's yes ends the game.
  kit.key_back();
  // Escape is acted on in this step, which puts up the exit prompt. Return sent before it would
  // have no question to answer.
  kit.step();
  ASSERT_EQ(g.textbox, 1);
  press(kit, InputKey::enter);
  EXPECT_TRUE(kit.rt().ended());
}

TEST(KeyboardDialogs, KeysAScreenDoesNotUseDoNothing) {
  Kit kit(KitOptions{.first_scene = "room_settings"});
  kit.step(2);
  // Each key is pressed in three steps running, so a key that acts only when repeated would be
  // noticed too. The scene, the two settings and the textbox flag checked below must all be as
  // they were.
  for (InputKey k : {InputKey::enter, InputKey::backspace, InputKey::f11, InputKey::letter})
    for (int held = 0; held < 3; ++held) press(kit, k);
  kit.text("abc");
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_settings");
  EXPECT_EQ(kit.game().sound, 1);
  EXPECT_EQ(kit.game().colour_blind, 0);
  EXPECT_EQ(kit.game().textbox, 0);
}

TEST(KeyboardTutorials, ReturnIsNext) {
  Kit kit(tutorial_options("", "room_level", 1));
  kit.step(3);
  parent_tutorial* t = shown_tutorial(kit);
  ASSERT_NE(t, nullptr);
  // The id outlives the tutorial and the pointer does not. Whether the tutorial is still there is
  // asked by id, and t is read only after that lookup has found it.
  InstanceId id = t->id;
  const int pages = t->pages;
  press(kit, InputKey::enter);
  ASSERT_NE(kit.rt().find(id), nullptr);
  EXPECT_EQ(t->page, 2);
  // The tutorial already stands on page 2, so this presses Return pages - 1 times. With three
  // pages that is two presses: one turns to page 3 and one closes it.
  for (int p = 2; p <= pages; ++p) press(kit, InputKey::enter);
  EXPECT_EQ(kit.rt().find(id), nullptr) << "Return on the last page (OK) closes it";
}

TEST(KeyboardFocus, TabReachesEveryMainMenuButtonAndReturnPressesIt) {
  Kit kit(KitOptions{.first_scene = "room_menu"});
  kit.step(2);
  auto* ring = kit.find<obj_focus_ring>();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->target(), nullptr) << "no ring until Tab is pressed";
  std::set<std::string> reached;
  std::vector<InstanceId> walk;
  // The length of the ring is taken before the first Tab, so the loop makes exactly one round:
  // with eight buttons, eight presses, and the ninth must land on the first again.
  const size_t buttons = focus_order(kit.game()).size();
  for (size_t i = 0; i < buttons; ++i) {
    press(kit, InputKey::tab);
    ASSERT_NE(ring->target(), nullptr);
    // Names and ids are kept apart on purpose. The names tell which kinds were reached in whatever
    // order, while the ids keep the order and tell two buttons of one kind from each other.
    reached.insert(ring->target()->kind_name());
    walk.push_back(ring->focused);
  }
  for (const char* kind : {"obj_button_play", "obj_button_shop", "obj_button_rewards",
                           "obj_button_collection", "obj_button_achievements",
                           "obj_button_statistics", "obj_button_settings", "obj_button_exit"})
    EXPECT_TRUE(reached.count(kind)) << kind;
  press(kit, InputKey::tab);
  EXPECT_EQ(ring->focused, walk.front()) << "the ring comes round";
  // The press before this one went from the last button round to the first, so a single step back
  // has to cross the same join in the other direction.
  press(kit, InputKey::tab, true);
  EXPECT_EQ(ring->focused, walk.back()) << "Shift+Tab goes back";

  // The last carousel row is scrolled into view, and Return goes there.
  while (std::string(ring->target()->kind_name()) != "obj_button_settings")
    press(kit, InputKey::tab);
  // The carousel moves over several steps, so the row's position is read only after it has had
  // time to arrive.
  kit.step(20);
  EXPECT_LE(ring->target()->y, 1260) << "the row stands in the carousel's window";
  press(kit, InputKey::enter);
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_settings");
}

TEST(KeyboardFocus, TheRingStaysOnTheDialogWhileOneIsOpenAndTapsIgnoreIt) {
  Kit kit(KitOptions{.first_scene = "room_settings"});
  kit.step(2);
  auto* ring = kit.find<obj_focus_ring>();
  press(kit, InputKey::tab);
  ASSERT_NE(ring->target(), nullptr);
  // A tap elsewhere does what it always does, ring or not.
  auto* sound = kit.find<obj_button_sound>();
  // The ring is on a button while the tap goes to the sound button by position. The sound setting
  // going from 1 to 0 shows that the tap was not diverted to the ring.
  kit.tap(sound->x, sound->y);
  EXPECT_EQ(kit.game().sound, 0);
  kit.find<obj_button_data>();
  auto* data = kit.find<obj_button_data>();
  kit.tap(data->x, data->y);
  ASSERT_EQ(kit.game().textbox, 1);
  // Opening the dialog takes the ring off the screen's button at once, before any key. Otherwise a
  // Return now would press a button underneath the question.
  EXPECT_EQ(ring->target(), nullptr) << "the screen's buttons are out of reach";
  press(kit, InputKey::tab);
  ASSERT_NE(ring->target(), nullptr);
  EXPECT_TRUE(ring->target()->kind().is_a(parent_modal::kind_info));
  // Tab to the no button and press it: nothing is deleted.
  while (std::string(ring->target()->kind_name()) != "obj_button_answer_no")
    press(kit, InputKey::tab);
  press(kit, InputKey::enter);
  EXPECT_EQ(kit.game().textbox, 0);
}

TEST(KeyboardFocus, TypingInALevelPutsTheRingAsideSoReturnSendsTheWord) {
  Kit kit(play_options());
  settle_board(kit);
  auto* ring = kit.find<obj_focus_ring>();
  press(kit, InputKey::tab);
  ASSERT_NE(ring->target(), nullptr) << "the level's buttons take the ring";
  // Lays C, A and T in the cells (0, 6), (1, 6) and (2, 6), so the letters typed next are sure to
  // be on the board whatever it was filled with.
  for (int c = 0; c < 3; ++c) set_tile(kit, {c, 6}, std::string(1, "CAT"[c]), c);
  kit.text("cat");
  kit.step();
  // Typing has to release the ring, since Return presses the button in the ring when there is one.
  // With the ring still on a level button, the word would not be sent.
  EXPECT_EQ(ring->target(), nullptr);
  press(kit, InputKey::enter);
  EXPECT_EQ(kit.game().words_created, 1);
  EXPECT_EQ(kit.rt().scene(), "room_level");
}

// The kinds the ring stands on, Tab by Tab from where it is, once round.
std::vector<std::string> tab_walk(Kit& kit) {
  // Collects kinds until the ring has no target or comes to an instance it has already met.
  // Instances are compared by id because several buttons may share a kind. The press that finds
  // the repeat still moves the ring, so a full round leaves it on the first button of the walk.
  // The limit of 40 presses ends a walk that would not close.
  auto* ring = kit.find<obj_focus_ring>();
  std::vector<std::string> walk;
  std::set<InstanceId> seen;
  for (int i = 0; i < 40; ++i) {
    press(kit, InputKey::tab);
    GameObject* t = ring->target();
    if (!t || !seen.insert(t->id).second) break;
    walk.push_back(t->kind_name());
  }
  return walk;
}

void tab_to(Kit& kit, const std::string& kind) {
  // Presses Tab before it looks, so a ring already on the wanted kind goes on to the next such
  // button, or all the way round. After 40 presses it records a failure but does not stop the
  // test, and the caller's next key goes to whatever holds the ring then.
  auto* ring = kit.find<obj_focus_ring>();
  for (int i = 0; i < 40; ++i) {
    press(kit, InputKey::tab);
    if (ring->target() && ring->target()->kind_name() == kind) return;
  }
  ADD_FAILURE() << "Tab never reached " << kind;
}

TEST(KeyboardFocus, InALevelTabWalksTheBoardsControlsThatCanBePressedInReadingOrder) {
  Kit kit(play_options());
  settle_board(kit);
  // Level 1 has no missions and no powers yet: those buttons are grey.
  EXPECT_EQ(tab_walk(kit), (std::vector<std::string>{"obj_button_quit", "obj_button_help"}));
  // Three letters chosen: the clear and confirm buttons can be pressed too.
  for (int c = 0; c < 3; ++c) set_tile(kit, {c, 6}, std::string(1, "CAT"[c]), c);
  // Choosing the word does two things for the walk below: it enables clear and confirm, and it
  // puts the ring aside, so the next Tab starts from the top of the reading order.
  kit.text("cat");
  kit.step();
  EXPECT_EQ(tab_walk(kit), (std::vector<std::string>{"obj_button_clear", "obj_button_confirm",
                                                     "obj_button_quit", "obj_button_help"}));
  auto* ring = kit.find<obj_focus_ring>();
  // The walk ended back on the clear button, the first of the four, so one step backwards leads to
  // help, the last.
  press(kit, InputKey::tab, true);
  EXPECT_EQ(ring->target()->kind_name(), std::string("obj_button_help")) << "Shift+Tab goes back";
  // Return presses the button in the ring as a tap would: the word goes.
  tab_to(kit, "obj_button_confirm");
  press(kit, InputKey::enter);
  EXPECT_EQ(kit.game().words_created, 1);
  EXPECT_EQ(kit.game().word, "");
  // Once the word is sent, confirm has nothing to send and turns grey. The ring may not stay on a
  // button that cannot be pressed, so it is left without a target.
  EXPECT_EQ(ring->target(), nullptr) << "the greyed confirm button lets the ring go";
}

// Questions whose yes loses something: Return answers no, twice or more, and
// only the ring standing on yes says yes.
TEST(KeyboardDialogs, ReturnNeverSaysYesToAQuestionThatLosesSomething) {
  // One question and its cost: ask brings the question up, and lost tells whether a yes has taken
  // effect. Both are given the Kit at the call, so one case can ask twice on the same game.
  struct Case {
    const char* name;
    KitOptions options;
    std::function<void(Kit&)> ask;
    std::function<bool(Kit&)> lost;
  };
  auto tap_data = [](Kit& k) {
    auto* data = k.find<obj_button_data>();
    k.tap(data->x, data->y);
  };
  const Case cases[] = {
      {"Escape in a level asks to quit", play_options(), [](Kit& k) { k.key_back(); },
       [](Kit& k) { return k.rt().scene() != "room_level"; }},
      {"Delete all data", KitOptions{.first_scene = "room_settings"}, tap_data,
       [](Kit& k) { return k.game().cash != 4321; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kit kit(c.options);
    settle_board(kit);
    // A marker, set after the board has settled so that starting up cannot change it. Deleted data
    // shows as any other amount of cash.
    kit.game().cash = 4321;
    c.ask(kit);
    kit.step();
    ASSERT_EQ(kit.game().textbox, 1);
    EXPECT_TRUE(return_answers_no(kit.game()));
    // The first Return answers no and closes the question. The other two find no dialog, and must
    // neither bring the question back nor press something on the screen behind it.
    for (int i = 0; i < 3; ++i) press(kit, InputKey::enter);
    kit.step(5);
    EXPECT_EQ(kit.game().textbox, 0) << "Return answered no";
    EXPECT_FALSE(c.lost(kit));
    // The ring on yes (for data, on both questions) does lose it.
    c.ask(kit);
    kit.step();
    // Deleting the data asks two questions and quitting asks one. The loop goes on only while a
    // question is open, so quitting leaves it after one yes and the data case after two.
    for (int q = 0; q < 2 && kit.game().textbox == 1; ++q) {
      tab_to(kit, "obj_button_answer_yes");
      press(kit, InputKey::enter);
      // Gives a second question time to open before the loop looks at the textbox flag. Checked
      // too early, the flag could end the loop with the data still there.
      kit.step(2);
    }
    kit.step(30);
    EXPECT_TRUE(c.lost(kit));
  }
}

TEST(KeyboardDialogs, ReturnStillSaysYesWhereYesLosesNothing) {
  Kit kit(KitOptions{.first_scene = "room_menu"});
  kit.step(2);
  kit.key_back();
  kit.step();
  ASSERT_EQ(kit.game().textbox, 1);
  // The same check gave true for the two costly questions, so what Return answers depends on the
  // question and not on the dialog box as such.
  EXPECT_FALSE(return_answers_no(kit.game()));
  press(kit, InputKey::enter);
  EXPECT_TRUE(kit.rt().ended()) << "leaving the game saves; nothing is lost";
}

TEST(KeyboardPanels, TheInfoPanelIsWalkedByTabShowsTheVersionAndClosesOnEscape) {
  Kit kit(KitOptions{.first_scene = "room_settings"});
  kit.step(2);
  tab_to(kit, "obj_button_info");
  press(kit, InputKey::enter);
  ASSERT_NE(kit.find<obj_info_splash>(), nullptr);
  // The panel exists already, but its texts reach the canvas only when a frame is drawn with it.
  kit.step();
  auto texts = kit.canvas().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Glyphfall " GLYPHFALL_VERSION), texts.end());
  std::vector<std::string> walk = tab_walk(kit);
  std::set<std::string> reached(walk.begin(), walk.end());
  for (const char* kind : {"obj_credits", "obj_privacy_policy", "obj_info_close"})
    EXPECT_TRUE(reached.count(kind)) << kind;
  EXPECT_FALSE(reached.count("obj_button_sound")) << "the screen under the panel is out of reach";
  kit.key_back();
  // Steps for the panel to go and for its flag to be cleared. Had the same Escape also reached the
  // settings screen, the scene checked below would have changed.
  kit.step(2);
  EXPECT_EQ(kit.find<obj_info_splash>(), nullptr);
  EXPECT_EQ(kit.game().textbox, 0);
  EXPECT_EQ(kit.rt().scene(), "room_settings") << "Escape closed the panel, not the screen";
  // The close button does the same.
  tab_to(kit, "obj_button_info");
  press(kit, InputKey::enter);
  tab_to(kit, "obj_info_close");
  press(kit, InputKey::enter);
  kit.step();
  EXPECT_EQ(kit.find<obj_info_splash>(), nullptr);
  EXPECT_EQ(kit.game().textbox, 0);
}

TEST(KeyboardPanels, TheOnlinePanelIsOpenedByTabAndReturnWalkedAndClosedOnEscape) {
  Kit kit(KitOptions{.first_scene = "room_settings"});
  kit.step(2);
  tab_to(kit, "obj_button_online");
  press(kit, InputKey::enter);
  ASSERT_NE(kit.find<obj_online_splash>(), nullptr);
  std::vector<std::string> walk = tab_walk(kit);
  std::set<std::string> reached(walk.begin(), walk.end());
  for (const char* kind : {"obj_button_login", "obj_button_auto_login"})
    EXPECT_TRUE(reached.count(kind)) << kind;
  EXPECT_FALSE(reached.count("obj_button_sound")) << "the screen under the panel is out of reach";
  kit.key_back();
  kit.step(2);
  EXPECT_EQ(kit.find<obj_online_splash>(), nullptr);
  EXPECT_EQ(kit.game().textbox, 0);
  EXPECT_EQ(kit.rt().scene(), "room_settings") << "Escape closed the panel, not the screen";
  // Offline the button opens nothing, so the ring passes it by.
  kit.game().plat.device.online = false;
  walk = tab_walk(kit);
  EXPECT_EQ(std::count(walk.begin(), walk.end(), "obj_button_online"), 0);
}

TEST(KeyboardPanels, ThePowerMenuIsReachedAndWalkedByTabAndClosesOnEscape) {
  PowerLevel l;
  Kit& kit = l.kit;
  tab_to(kit, "obj_button_powers");
  press(kit, InputKey::enter);
  ASSERT_EQ(l.g().power_menu, 1);
  std::vector<std::string> walk = tab_walk(kit);
  // Compared with the number of power buttons that exist, not a fixed figure, so the check holds
  // for any set of powers the fixture gives. The cast matches the signed result of std::count.
  EXPECT_EQ(std::count(walk.begin(), walk.end(), "obj_button_power"),
            static_cast<long>(kit.all<obj_button_power>().size()));
  EXPECT_EQ(std::count(walk.begin(), walk.end(), "obj_power_menu_close"), 1);
  EXPECT_EQ(std::count(walk.begin(), walk.end(), "obj_button_quit"), 0);
  kit.key_back();
  kit.step(2);
  EXPECT_EQ(l.g().power_menu, 0);
  // The power buttons are removed with the menu, not merely passed over by Tab.
  EXPECT_EQ(kit.all<obj_button_power>().size(), 0u);
  EXPECT_EQ(kit.game().textbox, 0) << "Escape closed the menu and asked nothing";
  // A power chosen from the keyboard: the bomb, aimed later on the board.
  tab_to(kit, "obj_button_powers");
  press(kit, InputKey::enter);
  tab_to(kit, "obj_button_power");
  // The type is read before Return, while the ring still has the button as its target. The cast
  // relies on tab_to having stopped on a power button.
  const int chosen = dynamic_cast<obj_button_power*>(kit.find<obj_focus_ring>()->target())->type;
  press(kit, InputKey::enter);
  EXPECT_EQ(l.g().power_select, chosen);
}

// Dialogs that are not the dialog box: Tab keeps to their buttons, and
// Escape closes them as their close button does, leaving the screen open.
TEST(KeyboardPanels, TheShopsPurchaseDialogAndTheInventoryKeepTheRingAndCloseOnEscape) {
  // The two dialogs share no button type, so each case brings its own way to open, its own test
  // for being open, and its own rule for which objects the ring may stand on.
  struct Case {
    const char* scene;
    std::function<void(Kit&)> open;
    std::function<bool(Kit&)> is_open;
    std::function<bool(const GameObject&)> belongs;
  };
  const Case cases[] = {
      {"room_shop",
       [](Kit& k) {
         auto* row = k.find<obj_shop_parent>();
         k.tap(row->x, row->y);
       },
       [](Kit& k) { return k.find<obj_shop_splash>() != nullptr; },
       [](const GameObject& o) { return o.kind().is_a(parent_shop_button::kind_info); }},
      {"room_collection",
       [](Kit& k) {
         auto* bag = k.find<obj_button_inventory>();
         k.tap(bag->x, bag->y);
       },
       [](Kit& k) { return k.find<obj_inventory_splash>() != nullptr; },
       [](const GameObject& o) {
         // The bag button belongs to the inventory as well as to the screen: the ring may stand on
         // it while the pages are open.
         return o.kind().is_a(parent_inventory_page::kind_info) ||
                o.kind().is_a(obj_button_inventory::kind_info);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Kit kit(KitOptions{.first_scene = c.scene, .tutorials_seen = true});
    kit.step(3);
    c.open(kit);
    kit.step(2);
    ASSERT_TRUE(c.is_open(kit));
    auto* ring = kit.find<obj_focus_ring>();
    int reached = 0;
    // Every press must land on a button of the dialog. Eight in a row would show the ring slipping
    // through to the screen behind, and a ring that lost its target would stop the test here.
    for (int i = 0; i < 8; ++i) {
      press(kit, InputKey::tab);
      ASSERT_NE(ring->target(), nullptr);
      EXPECT_TRUE(c.belongs(*ring->target())) << ring->target()->kind_name();
      ++reached;
    }
    EXPECT_EQ(reached, 8);
    kit.key_back();
    kit.step(2);
    EXPECT_FALSE(c.is_open(kit)) << "Escape closed it";
    EXPECT_EQ(kit.rt().scene(), c.scene) << "and only it";
    EXPECT_EQ(kit.game().textbox, 0);
  }
}

TEST(KeyboardLists, ArrowsPagesAndEndsScrollTheLevelList) {
  Kit kit(KitOptions{.first_scene = "room_select"});
  kit.step(2);
  Game& g = kit.game();
  // The list's scroll position is compared only after 30 steps, one second, so each key has been
  // dealt with before the next is pressed.
  auto settle = [&] { kit.step(30); };
  press(kit, InputKey::down);
  settle();
  // One Down gives the measure for the rest: a page and the end must each go further than this.
  // Comparing positions, not fixed distances, leaves the row height and the number of levels free
  // to change.
  const double row = g.target_scroll;
  EXPECT_GT(row, 0);
  press(kit, InputKey::page_down);
  settle();
  EXPECT_GT(g.target_scroll, row);
  press(kit, InputKey::end);
  settle();
  const double end = g.target_scroll;
  EXPECT_GT(end, row);
  press(kit, InputKey::up);
  settle();
  EXPECT_LT(g.target_scroll, end);
  press(kit, InputKey::home);
  settle();
  // The top is exactly 0, so Home has to go the whole way and not just move up.
  EXPECT_EQ(g.target_scroll, 0);
}

}  // namespace
