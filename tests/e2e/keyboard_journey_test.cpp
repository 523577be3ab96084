// The keyboard through the real binary: a level played with typed words
// sent with Return, and a journey through the game with Tab, Return and
// Escape alone.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "kit/kit.h"
#include "persistence/save.h"
#include "platform/files/default_dir.h"
#include "platform/files/file_area.h"

namespace {

std::string binary() { return GLYPHFALL_BINARY; }

nlohmann::json run(const std::string& dir, const std::string& script, int frames) {
  const std::string path = dir + "/keys.script", out = dir + "/state.json";
  std::ofstream(path) << script;
  std::string cmd = binary() + " --headless --seed 7 --data-dir " + dir + "/data --frames " +
                    std::to_string(frames) + " --script " + path + " --dump-state " + out +
                    " 2>/dev/null";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  auto text = read_whole_file(out);
  return text ? nlohmann::json::parse(*text) : nlohmann::json{};
}

// The words of `candidates` the game's dictionary knows, asked of the binary.
std::vector<std::string> known(const std::vector<std::string>& candidates) {
  std::string cmd = binary() + " --lookup";
  for (const auto& w : candidates) cmd += " " + w;
  std::vector<std::string> out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char word[64];
    int found = 0;
    while (std::fscanf(p, "%63s %d", word, &found) == 2)
      if (found == 1) out.push_back(word);
    pclose(p);
  }
  return out;
}

// From the menu into level 1, its five tutorial pages turned with Return.
const std::string to_level =
    "5 tap 540 780\n15 tap 540 780\n25 tap 540 760\n35 tap 780 1050\n"
    "45 key return\n53 key return\n61 key return\n69 key return\n77 key return\n";

TEST(KeyboardJourney, WordsTypedAndSentWithReturnScoreInTheBinary) {
  std::string dir = make_temp_dir("glyphfall-keys-");
  nlohmann::json board = run(dir, to_level, 100);
  ASSERT_EQ(board["scene"], "room_level");
  EXPECT_EQ(board["globals"]["tutorial"][0], 1) << "Return paged through the tutorial";
  std::map<char, int> letters;
  for (const auto& i : board["instances"])
    if (i["kind"] == "obj_letter" && i["y"].get<double>() > 300)
      ++letters[i["letter"].get<std::string>()[0]];
  // Two known words the settled board can spell together.
  std::vector<std::string> words;
  for (const std::string& w : known({"TEN", "NOT", "TON", "ONE", "DOG", "POT", "TOP", "HOT",
                                     "MOP", "COD", "NOD", "PEN", "DEN", "HEN", "MEN", "FED",
                                     "BED", "RED", "SET", "TOE", "ODE", "FOE", "CUP", "BUN"})) {
    std::map<char, int> left = letters;
    bool fits = true;
    for (char c : w) fits = fits && left[c]-- > 0;
    if (!fits) continue;
    letters = left;
    words.push_back(w);
    if (words.size() == 2) break;
  }
  ASSERT_EQ(words.size(), 2u) << "the seeded board spells two of the candidates";
  // Lower case, as a keyboard types them.
  auto lower = [](std::string w) {
    for (char& c : w) c = static_cast<char>(c - 'A' + 'a');
    return w;
  };
  std::string play = to_level + "100 text " + lower(words[0]) + "\n101 key return\n" + "120 text " +
                     lower(words[1]) + "\n121 key return\n";
  nlohmann::json after = run(dir, play, 140);
  const auto& g = after["globals"];
  EXPECT_EQ(g["words_created"], 2) << words[0] << " " << words[1];
  const int score = g["score"].get<int>();
  EXPECT_GE(score, 600);
  EXPECT_EQ(score % 300, 0) << "each word scores 300 or, in one colour, 600";
  EXPECT_EQ(g["word"], "");
  remove_tree(dir);
}

// A keyboard-only journey, one input script that grows a step at a time.
// Each look replays the whole script from the same saved start (the game is
// seeded, so it plays the same), and tells where the journey stands.
class Journey {
 public:
  explicit Journey(const std::string& start) : start_(start), dir_(make_temp_dir("glyphfall-j-")) {}
  ~Journey() { remove_tree(dir_); }

  void key(const std::string& name, int wait = 4) { line("key " + name, wait); }
  void text(const std::string& typed) { line("text " + typed, 3); }
  void wait(int frames) { frame_ += frames; }

  nlohmann::json look() {
    const std::string data = dir_ + "/data";
    remove_tree(data);
    std::system(("cp -a " + start_ + " " + data).c_str());
    return run(dir_, script_, frame_ + 15);
  }
  // The kind of the button in the focus ring, or "" when none.
  static std::string ringed(const nlohmann::json& state) {
    int64_t id = -1;
    for (const auto& i : state["instances"])
      if (i["kind"] == "obj_focus_ring") id = i["focused"].get<int64_t>();
    for (const auto& i : state["instances"])
      if (i["id"].get<int64_t>() == id) return i["kind"];
    return "";
  }
  // Tabs until the ring stands on `kind`: the kinds it passed on the way,
  // and a failure when it never gets there (a trap, or the button is gone).
  std::vector<std::string> tab_to(const std::string& kind, int most = 16) {
    std::vector<std::string> passed;
    for (int i = 0; i < most; ++i) {
      key("tab", 3);
      nlohmann::json s = look();
      passed.push_back(ringed(s));
      if (passed.back() == kind) return passed;
    }
    ADD_FAILURE() << "Tab never reached " << kind << "; it passed "
                  << testing::PrintToString(passed);
    return passed;
  }

 private:
  void line(const std::string& what, int wait) {
    frame_ += wait;
    script_ += std::to_string(frame_) + " " + what + "\n";
  }
  std::string start_, dir_, script_;
  int frame_ = 5;
};

std::string scene(const nlohmann::json& state) { return state["scene"]; }
int textbox(const nlohmann::json& state) { return state["globals"]["textbox"]; }
bool has(const nlohmann::json& state, const std::string& kind) {
  for (const auto& i : state["instances"])
    if (i["kind"] == kind) return true;
  return false;
}

// A word of at most 14 letters that the settled board's letters spell,
// asked of the binary's own best-word search.
std::string board_word(const nlohmann::json& state) {
  std::string letters;
  for (const auto& i : state["instances"])
    if (i["kind"] == "obj_letter" && i["y"].get<double>() > 300)
      letters += i["letter"].get<std::string>();
  std::string best;
  for (size_t at = 0; at + 14 <= letters.size(); at += 7) {
    std::string cmd = binary() + " --best-word " + letters.substr(at, 14);
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char word[64];
      if (std::fscanf(p, "%63s", word) == 1 && std::strlen(word) > best.size()) best = word;
      pclose(p);
    }
  }
  for (char& c : best) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return best;
}

TEST(KeyboardJourney, TabReturnAndEscapeAloneGoThroughALevelTheShopAndSettingsAndBack) {
  // A player past the first levels' lock on the shop.
  std::string start = make_temp_dir("glyphfall-j-start-");
  ASSERT_EQ(std::system(
                (binary() + " --headless --frames 3 --data-dir " + start + " 2>/dev/null").c_str()),
            0);
  {
    Kit kit(KitOptions{.data_dir = start});
    kit.step();
    kit.game().power_unlocked[0] = 1;
    secure_save(kit.game());
  }
  Journey j(start);

  // Main menu, Play, the main game, level 1, its dialog's Play.
  j.tab_to("obj_button_play");
  j.key("return", 10);
  EXPECT_EQ(scene(j.look()), "room_mode");
  j.tab_to("obj_button_mode_main_game");
  j.key("return", 10);
  EXPECT_EQ(scene(j.look()), "room_select");
  j.tab_to("obj_button_level");
  j.key("return", 10);
  EXPECT_EQ(textbox(j.look()), 1) << "the level dialog";
  j.key("return", 10);
  ASSERT_EQ(scene(j.look()), "room_level");
  // The tutorial's pages, then ten words typed and sent with Return.
  for (int page = 0; page < 5; ++page) j.key("return", 8);
  j.wait(40);
  nlohmann::json s = j.look();
  int words = 0;
  while (scene(s) == "room_level" && textbox(s) == 0 && words < 12) {
    const std::string w = board_word(s);
    ASSERT_FALSE(w.empty());
    j.text(w);
    j.key("return", 3);
    j.wait(45);
    s = j.look();
    ++words;
  }
  EXPECT_EQ(words, 10) << "level 1 has ten moves";
  EXPECT_EQ(s["globals"]["words_created"], 10);
  // The level's end: its dialogs are answered with Return, back to the list.
  for (int i = 0; i < 4 && scene(s) == "room_level"; ++i) {
    j.key("return", 30);
    s = j.look();
  }
  EXPECT_EQ(scene(s), "room_select");
  EXPECT_GT(s["globals"]["level_cleared"][1].get<int>(), 0);
  j.key("escape", 10);
  j.key("escape", 10);
  ASSERT_EQ(scene(j.look()), "room_menu");

  // The shop: Tab comes round its buttons and back; Escape leaves it.
  j.tab_to("obj_button_shop");
  j.key("return", 10);
  ASSERT_EQ(scene(j.look()), "room_shop");
  std::vector<std::string> round = j.tab_to("obj_button_back");
  EXPECT_GE(round.size(), 2u) << "the shop's buttons take the ring";
  j.key("escape", 10);
  ASSERT_EQ(scene(j.look()), "room_menu");

  // Settings, its info and online panels, closed with Escape; back to the menu.
  j.tab_to("obj_button_settings");
  j.key("return", 10);
  ASSERT_EQ(scene(j.look()), "room_settings");
  j.tab_to("obj_button_info");
  j.key("return", 6);
  EXPECT_TRUE(has(j.look(), "obj_info_splash"));
  j.tab_to("obj_info_close");
  j.key("escape", 6);
  s = j.look();
  EXPECT_FALSE(has(s, "obj_info_splash"));
  EXPECT_EQ(scene(s), "room_settings");
  // The online panel: opened by the cloud button, its buttons walked, closed
  // with Escape.
  j.tab_to("obj_button_online");
  j.key("return", 6);
  EXPECT_TRUE(has(j.look(), "obj_online_splash"));
  j.tab_to("obj_button_login");
  j.tab_to("obj_button_auto_login");
  j.key("escape", 6);
  s = j.look();
  EXPECT_FALSE(has(s, "obj_online_splash"));
  EXPECT_EQ(scene(s), "room_settings");
  j.key("escape", 10);
  s = j.look();
  EXPECT_EQ(scene(s), "room_menu");
  EXPECT_EQ(textbox(s), 0);
  remove_tree(start);
}

}  // namespace
