// Opening the English dictionary in the browser, timed inside the page: the
// browser's side of bench/web_budgets.py, set beside dictionary_bench's
// BM_OpenEnglish on the desktop. Prints "open-english-ms" runs and median.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/game.h"
#include "wordplay/dictionary.h"
#include "localisation/open_dictionary.h"

int main() {
  GameConfig cfg;
  cfg.assets_dir = "/assets";
  cfg.data_dir = "/tmp/bench";
  cfg.headless = true;
  Game game(cfg);
  std::vector<double> runs;
  for (int i = 0; i < 9; ++i) {
    const auto begun = std::chrono::steady_clock::now();
    open_dictionary(game, "en-GB");
    runs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun)
            .count());
  }
  std::sort(runs.begin(), runs.end());
  std::printf("open-english-ms median %.1f min %.1f words %zu\n", runs[runs.size() / 2], runs[0],
              game.dictionary.size());
  return 0;
}
