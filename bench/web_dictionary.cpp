// Opening the English dictionary in the browser, timed inside the page: the
// browser's side of bench/web_budgets.py, set beside dictionary_bench's
// BM_OpenEnglish on the desktop. That figure is the median of 5 rounds of
// 30 opens in one process, each round's mean; the page gives the same, and
// apart from it the opens a fresh page starts with: the browser runs a
// function first in quickly made code and later in optimised code, made
// meanwhile on other threads, so a page's first opens are slower than its
// later ones by a margin that grows with the machine's load.
//
// The list is opened as the page opens it: behind the frames, a few pieces
// a frame, until it is in place. (Called straight from here, the whole open
// would be folded into main, which runs once, and so stay in the quickly
// made code for good: a cost the game does not have.)
//
// Prints one line: "open-english-ms first F first9 M rounds R... median X".

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/game.h"
#include "wordplay/dictionary.h"
#include "localisation/open_dictionary.h"

namespace {
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
}  // namespace

int main() {
  GameConfig cfg;
  cfg.assets_dir = "/assets";
  cfg.data_dir = "/tmp/bench";
  cfg.headless = true;
  cfg.dictionary_pieces_per_frame = -1;  // the page's setting: behind the frames
  Game game(cfg);
  constexpr int rounds = 5, opens = 30;
  std::vector<double> all, means;
  for (int r = 0; r < rounds; ++r) {
    double sum = 0;
    for (int i = 0; i < opens; ++i) {
      const auto begun = std::chrono::steady_clock::now();
      start_dictionary_open(game, "en-GB");
      while (game.dictionary_opening) game.rt.step();
      all.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun)
              .count());
      sum += all.back();
    }
    means.push_back(sum / opens);
  }
  std::string line = "open-english-ms first " + std::to_string(all[0]) + " first9 " +
                     std::to_string(median({all.begin(), all.begin() + 9})) + " rounds";
  for (double m : means) line += " " + std::to_string(m);
  std::printf("%s median %.2f words %zu\n", line.c_str(), median(means), game.dictionary.size());
  return 0;
}
