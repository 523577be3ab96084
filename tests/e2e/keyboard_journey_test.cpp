// A level played from the keyboard through the real binary: the tutorial
// paged with Return, then words typed as text and sent with Return.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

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

}  // namespace
