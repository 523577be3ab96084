// The soak bot: plays the real game in-process through the kit with random
// but sensible input, FRAMES frames in all split evenly over SEEDS seeds,
// and checks after every frame what must always hold. It stops at the first
// broken rule, naming the seed and frame that replay it.
//
//   glyphfall_soak FRAMES SEEDS [FIRST_SEED]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/tappable.h"
#include "core/textbox.h"
#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "kit/word_finder.h"
#include "levels/ctrl_level.h"
#include "levels/level_hud.h"
#include "menus/menu_buttons.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "platform/files/secure_file.h"
#include "ui/back_button.h"
#include "wordplay/board.h"
#include "wordplay/tile.h"
#include "wordplay/word_buttons.h"

namespace {

struct Timed {
  int64_t frame;
  RawInput input;
};

struct Totals {
  int64_t frames = 0, actions = 0, words = 0, real_words = 0, saves = 0, runs = 0;
  std::map<std::string, int64_t> scenes;  // frames in each
};

class Soak {
 public:
  Soak(uint64_t seed, Totals& totals)
      : seed_(seed),
        totals_(totals),
        rng_(seed),
        kit_(KitOptions{.seed = seed}),
        shadow_(KitOptions{.first_scene = "room_menu", .tutorials_seen = true}) {
    shadow_.step();
    // Every other seed plays on from a game far along, with the shop, the
    // collection and the modes open, boxes to open and powers to use.
    if (seed % 2 == 1) {
      kit_.step();
      set_every_saved_value(kit_.game());
      secure_save(kit_.game());
      kit_.restart();
    }
    watch();
  }

  // False, having said why, at the first broken rule.
  bool run(int64_t frames) {
    for (int64_t f = 0; f < frames; ++f) {
      frame_ = f;
      if (pending_.empty()) plan();
      while (!pending_.empty() && pending_.front().frame <= f) {
        kit_.rt().input().push(pending_.front().input);
        pending_.pop_front();
      }
      Before before = look();
      calls_.clear();
      kit_.step();
      ++totals_.frames;
      ++totals_.scenes[kit_.rt().scene()];
      if (!check(before)) return false;
      if (kit_.rt().scene() != before.scene) scene_since_ = f;
      if (kit_.rt().ended()) {
        // Leaving the game starts a new run on the same data, as a player would.
        kit_.restart();
        watch();
        pending_.clear();
        ++totals_.runs;
        previous_scene_.clear();
      }
    }
    return true;
  }

 private:
  struct Before {
    std::string scene;
    std::set<InstanceId> instances;  // of the scene, not persistent
    bool covered = false;            // a dialog or panel over a timed level
    int playtime = -1;
  };

  void watch() { kit_.game().call_trace = &calls_; }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void at(int64_t offset, RawInput input) { pending_.push_back({frame_ + offset, input}); }
  void tap_at(int64_t offset, double x, double y) {
    at(offset, {RawInputKind::pointer_down, x, y});
    at(offset + 1, {RawInputKind::pointer_up, x, y, true});
  }

  // One gesture, after a short pause so that animations get to move.
  void plan() {
    ++totals_.actions;
    int64_t wait = pick(12);
    Game& g = kit_.game();
    bool level = kit_.rt().scene() == "room_level" || kit_.rt().scene() == "room_junior";
    int roll = pick(100);
    // Long in one scene: a player heads back.
    if (frame_ - scene_since_ > 3000 && pick(4) == 0 && kit_.rt().scene() != "room_menu")
      return leave(wait);
    if (level && g.textbox == 0 && roll < 35) return play_word(wait);
    if (roll < 80) return tap_tappable(wait);
    if (roll < 90) return drag(wait);
    // The back key on the main menu is its exit button's.
    bool menu = kit_.rt().scene() == "room_menu";
    if (roll < 95 && !menu) return at(wait, {RawInputKind::key_back});
    tap_anywhere(wait);
  }

  // The way out of a scene a player takes: its back or quit button, else the
  // back key.
  void leave(int64_t wait) {
    Instance* out = kit_.find<obj_button_back>();
    if (!out) out = kit_.find<obj_button_quit>();
    if (!out || kit_.game().textbox != 0) return at(wait, {RawInputKind::key_back});
    tap_at(wait, out->x, out->y);
  }

  // Anywhere but on the exit button.
  void tap_anywhere(int64_t wait) {
    double x = pick(1080), y = pick(1920);
    if (kit_.rt().top_at(x, y, obj_button_exit::kind_info)) return;
    tap_at(wait, x, y);
  }

  // The middle of something on show that answers a tap.
  void tap_tappable(int64_t wait) {
    // An open dialog takes the taps: only what lies over the board counts.
    double over = 1e9;
    for (obj_textbox* box : kit_.all<obj_textbox>()) over = std::min(over, box->depth + 1);
    // Buttons more often than the many tiles, so that levels get left too.
    bool buttons = pick(3) != 0;
    std::vector<std::pair<double, double>> targets;
    for (parent_tappable* t : kit_.all<parent_tappable>()) {
      if (t->depth > over || (buttons && dynamic_cast<parent_letter*>(t))) continue;
      double x = t->x + (t->mask.left + t->mask.right) / 2;
      double y = t->y + (t->mask.top + t->mask.bottom) / 2;
      if (t->visible && !t->mask.empty() && x >= 0 && x < 1080 && y >= 0 && y < 1920 &&
          !kit_.rt().top_at(x, y, obj_button_exit::kind_info))
        targets.push_back({x, y});
    }
    if (targets.empty()) return tap_anywhere(wait);
    auto [x, y] = targets[pick(static_cast<int>(targets.size()))];
    tap_at(wait, x, y);
  }

  // A list drag: up or down, fast or slow.
  void drag(int64_t wait) {
    double x = 100 + pick(880), y = 400 + pick(1100);
    double dy = (pick(2) ? 1 : -1) * (100 + pick(700));
    int steps = 3 + pick(10);
    at(wait, {RawInputKind::pointer_down, x, y});
    for (int i = 1; i <= steps; ++i)
      at(wait + i, {RawInputKind::pointer_move, x, y + dy * i / steps});
    at(wait + steps + 1, {RawInputKind::pointer_up, x, y + dy, true});
  }

  // A word the board can spell, or now and then a handful of tiles that are
  // likely none, pressed one by one and confirmed.
  void play_word(int64_t wait) {
    std::vector<Cell> cells;
    if (pick(3) != 0) cells = find_word(kit_, 3 + pick(6));
    bool real = !cells.empty();
    if (!real)
      for (int i = 0, n = 2 + pick(5); i < n; ++i)
        cells.push_back({pick(board_columns), pick(board_rows)});
    int64_t t = wait;
    for (const Cell& c : cells) {
      tap_at(t, cell_x(c.column), cell_y(c.row));
      t += 2 + pick(3);
    }
    if (auto* confirm = kit_.find<obj_button_confirm>()) tap_at(t, confirm->x, confirm->y);
    ++totals_.words;
    if (real) ++totals_.real_words;
  }

  Before look() {
    Before b;
    Game& g = kit_.game();
    b.scene = kit_.rt().scene();
    for (Instance* i : kit_.all<Instance>())
      if (!i->persistent) b.instances.insert(i->id);
    b.covered = covered();
    if (auto* c = kit_.find<ctrl_level>(); c && c->use_playtime) b.playtime = c->playtime;
    (void)g;
    return b;
  }

  // A timed level's board under a dialog or panel. The word-error dialog
  // (answer 3) leaves the letters in sight, and the clock running: a rejected
  // word costs time.
  bool covered() {
    Game& g = kit_.game();
    return (g.level_type == 1 || g.level_type == 9) &&
           ((kit_.rt().count<obj_textbox>() > 0 && g.text_answer != 3) ||
            kit_.rt().count<parent_covering_panel>() > 0);
  }

  std::string cover_name() {
    if (auto* box = kit_.find<obj_textbox>())
      return "the dialog \"" + box->msg_question + "\" (answer " +
             std::to_string(kit_.game().text_answer) + ")";
    if (auto* panel = kit_.find<parent_covering_panel>()) return panel->kind_name();
    return "nothing";
  }

  bool fail(const std::string& what) {
    std::printf("soak: broken at seed %llu, frame %lld (scene %s): %s\n",
                static_cast<unsigned long long>(seed_), static_cast<long long>(frame_),
                kit_.rt().scene().c_str(), what.c_str());
    return false;
  }

  bool check(const Before& before) {
    Game& g = kit_.game();
    if (g.cash < 0 || g.cash > g.max_cash) return fail("cash " + std::to_string(g.cash));
    if (g.tickets < 0 || g.tickets > max_tickets)
      return fail("tickets " + std::to_string(g.tickets));
    for (size_t i = 0; i < g.inventory.size(); ++i)
      if (g.inventory[i] < 0 || g.inventory[i] > 99)
        return fail("stock of item " + std::to_string(i) + ": " + std::to_string(g.inventory[i]));
    for (size_t i = 0; i < g.power_count.size(); ++i)
      if (g.power_count[i] < 0 || g.power_count[i] > g.max_powers)
        return fail("power " + std::to_string(i) + ": " + std::to_string(g.power_count[i]));
    if (kit_.rt().scene() != before.scene)
      for (Instance* i : kit_.all<Instance>())
        if (before.instances.count(i->id) && !i->persistent)
          return fail(std::string(i->kind_name()) + " of " + before.scene + " left in " +
                      kit_.rt().scene());
    if (before.covered && covered() && before.playtime >= 0)
      if (auto* c = kit_.find<ctrl_level>(); c && c->playtime < before.playtime)
        return fail("the level clock ran under " + cover_name() + ": " +
                    std::to_string(before.playtime) + " -> " + std::to_string(c->playtime));
    if (std::find(calls_.begin(), calls_.end(), "secure_save") != calls_.end()) {
      ++totals_.saves;
      if (!check_save()) return false;
    }
    return true;
  }

  // What save.dat holds loads into a fresh game and builds the same map
  // again: nothing saved is lost or changed on the way back.
  bool check_save() {
    KeyValueMap disk;
    std::string error;
    if (read_secure_map(kit_.game().plat.files, save_file_name, &disk, &error) != SecureRead::ok)
      return fail("save.dat does not read back: " + error);
    Game& s = shadow_.game();
    load_from_map(s, disk);
    SaveMap again = save_build_map(s);
    for (const auto& [key, value] : disk) {
      const MapValue* other = again.find(key);
      if (!other || !(*other == value)) return fail("the save's " + key + " does not load back");
    }
    if (again.size() != disk.size()) return fail("the save loads back with other keys");
    return true;
  }

  uint64_t seed_;
  Totals& totals_;
  std::mt19937_64 rng_;
  // Before the kit: the game notes its calls here until it ends.
  std::vector<std::string> calls_;
  Kit kit_;
  // A second game, started as the player's is, that each save is loaded into.
  Kit shadow_;
  std::deque<Timed> pending_;
  int64_t frame_ = 0;
  int64_t scene_since_ = 0;  // the frame the current scene began
  std::string previous_scene_;
};

}  // namespace

int main(int argc, char** argv) {
  int64_t frames = argc > 1 ? std::atoll(argv[1]) : 100000;
  int seeds = argc > 2 ? std::atoi(argv[2]) : 2;
  uint64_t first = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  if (frames <= 0 || seeds <= 0) {
    std::fprintf(stderr, "usage: glyphfall_soak FRAMES SEEDS [FIRST_SEED]\n");
    return 2;
  }
  Totals totals;
  for (uint64_t seed = first; seed < first + static_cast<uint64_t>(seeds); ++seed) {
    Soak soak(seed, totals);
    bool ok = soak.run(frames / seeds);
    std::printf(
        "soak: seed %llu: %lld frames so far, %zu scenes, %lld words (%lld real), "
        "%lld saves checked, %lld restarts\n",
        static_cast<unsigned long long>(seed), static_cast<long long>(totals.frames),
        totals.scenes.size(), static_cast<long long>(totals.words),
        static_cast<long long>(totals.real_words), static_cast<long long>(totals.saves),
        static_cast<long long>(totals.runs));
    std::fflush(stdout);
    if (!ok) return 1;
  }
  std::string names;
  for (const auto& [scene, n] : totals.scenes) names += " " + scene + " " + std::to_string(n);
  std::printf("soak: %lld frames, %lld gestures, %lld words played (%lld real), scenes:%s\n",
              static_cast<long long>(totals.frames), static_cast<long long>(totals.actions),
              static_cast<long long>(totals.words), static_cast<long long>(totals.real_words),
              names.c_str());
  return 0;
}
