// The best word of a full 49-tile board on the Norwegian list, by the
// indexed search and by a plain scan of every word, on the same boards, and
// the same two on a stuck board (the bonus level's end check).
// Reports the memory the index (the signatures) adds and the whole list's
// memory against its text.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "kit/kit.h"
#include "kit/word_finder.h"
#include "wordplay/best_word.h"
#include "wordplay/letters.h"
#include "localisation/open_dictionary.h"

namespace {

struct Norwegian {
  Norwegian() : kit(KitOptions{.start = false}) {
    std::filesystem::copy_file(std::string(GLYPHFALL_SOURCE_DIR) + "/assets/dict/words-no-NB.zip",
                               kit.data_dir() + "/words-no-NB.zip");
    kit.game().language = 1;
    open_dictionary(kit.game(), "no-NB");
    Random random;
    random.seed(49);
    for (auto& board : boards)
      for (int i = 0; i < 49; ++i)
        board.push_back({get_letter_NO(random), static_cast<int>(random.irandom_range(0, 4))});
  }
  const Dictionary& dictionary() { return kit.game().dictionary; }
  Kit kit;
  std::vector<BoardLetter> boards[32];
};

Norwegian& norwegian() {
  static Norwegian n;
  return n;
}

void BM_BestWordNorwegian49(benchmark::State& state) {
  Norwegian& n = norwegian();
  size_t i = 0, letters = 0;
  for (auto _ : state) {
    BestWord best = find_best_word(n.dictionary(), n.boards[i++ % 32], true);
    letters += best.word.size();
    benchmark::DoNotOptimize(best);
  }
  const Dictionary& d = n.dictionary();
  size_t index = 0, text = 0;
  for (size_t length = 0; length <= d.longest(); ++length) {
    index += d.signatures_of_length(length).size() * sizeof(LetterSignature);
    text += d.signatures_of_length(length).size();  // the newlines
  }
  for (size_t i2 = 0; i2 < d.size(); ++i2) text += d.word(i2).size();
  state.counters["index_MB"] = static_cast<double>(index) / 1e6;
  state.counters["memory/text"] = static_cast<double>(d.memory_bytes()) / static_cast<double>(text);
  state.counters["bytes_of_best"] =
      static_cast<double>(letters) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BestWordNorwegian49)->Unit(benchmark::kMicrosecond);

void BM_ScanNorwegian49(benchmark::State& state) {
  Norwegian& n = norwegian();
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(best_word_by_scan(n.dictionary(), n.boards[i++ % 32], true));
}
BENCHMARK(BM_ScanNorwegian49)->Unit(benchmark::kMicrosecond);

// The bonus level's end check on a stuck board: tiles that spell no word,
// so every length is searched to the end.
const std::vector<BoardLetter> stuck_board = {{"W", 0}, {"H", 1}, {"X", 2}, {"Q", 3},
                                              {"Z", 4}, {"J", 0}, {"W", 1}, {"H", 2}};

void BM_StuckBoardNorwegian(benchmark::State& state) {
  Norwegian& n = norwegian();
  for (auto _ : state) {
    BestWord best = find_best_word(n.dictionary(), stuck_board, false);
    if (!best.word.empty()) state.SkipWithError("the stuck board spells a word");
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_StuckBoardNorwegian)->Unit(benchmark::kMicrosecond);

void BM_StuckBoardScanNorwegian(benchmark::State& state) {
  Norwegian& n = norwegian();
  for (auto _ : state)
    benchmark::DoNotOptimize(best_word_by_scan(n.dictionary(), stuck_board, false));
}
BENCHMARK(BM_StuckBoardScanNorwegian)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
