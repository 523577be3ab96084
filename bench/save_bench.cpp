// The cost of one save against the plain durable write of as many bytes,
// and of loading one language's UI texts.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "localisation/update_language.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "platform/files/map_text.h"
#include "platform/files/secure_file.h"

namespace {

// A started game with a full save: every value set, records in every list.
struct Played {
  Played() : kit(KitOptions{.data_dir = dir.path()}) {
    kit.step();
    set_every_saved_value(kit.game());
    secure_save(kit.game());
  }
  Game& g() { return kit.game(); }
  size_t save_size() const { return read_whole_file(dir.file("save.dat")).value().size(); }
  TempDir dir;
  Kit kit;
};

// write + fsync + rename + folder fsync, nothing else.
void plain_durable_write(const std::string& folder, const std::string& data) {
  std::string temp = folder + "/plain.tmp", target = folder + "/plain.dat";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0 || ::write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size()) ||
      ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0)
    std::abort();
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(dir);
  ::close(dir);
}

void BM_SecureSave(benchmark::State& state) {
  Played p;
  for (auto _ : state) secure_save(p.g());
  state.counters["bytes"] = static_cast<double>(p.save_size());
  state.counters["keys"] = static_cast<double>(save_build_map(p.g()).size());
}
BENCHMARK(BM_SecureSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainDurableWrite(benchmark::State& state) {
  Played p;
  std::string data(p.save_size(), 'x');
  for (auto _ : state) plain_durable_write(p.dir.path(), data);
  state.counters["bytes"] = static_cast<double>(data.size());
}
BENCHMARK(BM_PlainDurableWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The parts of a save that are not the disk's.
void BM_SaveBuildMap(benchmark::State& state) {
  Played p;
  for (auto _ : state) benchmark::DoNotOptimize(save_build_map(p.g()));
}
BENCHMARK(BM_SaveBuildMap)->Unit(benchmark::kMicrosecond);

void BM_SaveMapToText(benchmark::State& state) {
  Played p;
  SaveMap m = save_build_map(p.g());
  for (auto _ : state) benchmark::DoNotOptimize(map_to_text(m));
}
BENCHMARK(BM_SaveMapToText)->Unit(benchmark::kMicrosecond);

void BM_SaveSeal(benchmark::State& state) {
  Played p;
  SaveMap m = save_build_map(p.g());
  SaveKey key{};
  std::string sealed, error;
  for (auto _ : state) {
    seal_map(m, key, &sealed, &error);
    benchmark::DoNotOptimize(sealed.data());
  }
}
BENCHMARK(BM_SaveSeal)->Unit(benchmark::kMicrosecond);

void BM_SecureLoad(benchmark::State& state) {
  Played p;
  for (auto _ : state) {
    SaveMap m;
    std::string error;
    read_secure_map(p.g().plat.files, save_file_name, &m, &error);
    load_from_map(p.g(), m);
    p.kit.step();  // the replaced records leave at the end of a frame
  }
}
BENCHMARK(BM_SecureLoad)->Unit(benchmark::kMicrosecond);

void BM_UpdateLanguage(benchmark::State& state) {
  Kit kit(KitOptions{.start = false});
  const std::string code = state.range(0) == 0 ? "en-GB" : "no-NB";
  for (auto _ : state) update_language(kit.game(), code);
  state.SetLabel(code);
}
BENCHMARK(BM_UpdateLanguage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
