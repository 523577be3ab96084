// Opening the dictionaries and looking words up. The English open is
// measured beside `unzip -p` of the same archive to /dev/null.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "kit/kit.h"
#include "wordplay/open_dictionary.h"
#include "wordplay/dictionary.h"

namespace {

void BM_OpenEnglish(benchmark::State& state) {
  Kit kit(KitOptions{.start = false});
  for (auto _ : state) {
    open_dictionary(kit.game(), "en-GB");
    benchmark::DoNotOptimize(kit.game().dictionary.size());
  }
  state.counters["words"] = static_cast<double>(kit.game().dictionary.size());
}
BENCHMARK(BM_OpenEnglish)->Unit(benchmark::kMillisecond);

void BM_UnzipEnglishToDevNull(benchmark::State& state) {
  std::string cmd = "unzip -p '" + Kit::assets_dir() + "/dict/words-en-GB.zip' > /dev/null";
  for (auto _ : state) benchmark::DoNotOptimize(std::system(cmd.c_str()));
}
BENCHMARK(BM_UnzipEnglishToDevNull)->Unit(benchmark::kMillisecond);

void BM_OpenNorwegian(benchmark::State& state) {
  Kit kit(KitOptions{.start = false});
  std::string dlc = std::string(GLYPHFALL_SOURCE_DIR) + "/assets/dict/words-no-NB.zip";
  std::filesystem::copy_file(dlc, kit.data_dir() + "/words-no-NB.zip");
  for (auto _ : state) {
    kit.game().language = 1;
    open_dictionary(kit.game(), "no-NB");
    benchmark::DoNotOptimize(kit.game().dictionary.size());
  }
  const Dictionary& d = kit.game().dictionary;
  size_t text = 0;
  for (size_t i = 0; i < d.size(); ++i) text += d.word(i).size() + 1;
  state.counters["words"] = static_cast<double>(d.size());
  state.counters["memory/text"] = static_cast<double>(d.memory_bytes()) / text;
}
BENCHMARK(BM_OpenNorwegian)->Unit(benchmark::kMillisecond);

void BM_Lookup(benchmark::State& state) {
  Kit kit(KitOptions{.start = false});
  open_dictionary(kit.game(), "en-GB");
  const char* words[] = {"HOUSE", "ZYMURGY", "QXZJ", "AARDVARK", "CHARACTERS", "A"};
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(search_strings_binary(kit.game().dictionary, words[i++ % 6]));
}
BENCHMARK(BM_Lookup);

}  // namespace

BENCHMARK_MAIN();
