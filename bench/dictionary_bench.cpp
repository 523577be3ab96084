// Opening the dictionaries, each against its floor measured in the same run:
// an in-process libzip inflate of the same archive (read_zip_entry, which
// reads the archive and inflates the word file into one buffer, and nothing
// more). The two are timed turn about, so a busy machine slows both alike,
// and the counters give the medians and their ratio next to its goal.
//
// Memory is measured in a child process for each figure, so that what one
// open leaves behind does not count for the next: the RSS the open adds and
// its peak over the RSS at its start, against the list's own text (the bytes
// of its words, one line each) and against the inflating floor's peak. The
// RSS growth counts the memory the open took and kept (anonymous pages:
// heap and mapped buffers); the pages of program code a forked child reads
// in again, though its parent had them, are given apart as code_MB: they are
// not the list's, and a game that has run the open's code once holds them.
//
// Beside the floor, the open's own inflate is timed alone (the same reader
// in the open's pieces, the lines not read), so that what the open adds to
// it is measured apart: lines_ms, the open's time less that inflate's. The
// page faults of each (the pages the work is first given by the system) are
// counted too: the floor writes its text into heap memory it had already
// touched the round before, and each open writes its list over the one the
// round before left.
//
// The growth cases open lists of 10k, 100k and 300k lines taken evenly from
// the Norwegian file, and the whole file, and give the cost per word.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "kit/kit.h"
#include "kit/zip_fixture.h"
#include "platform/files/zip_extract.h"
#include "wordplay/dictionary.h"
#include "localisation/open_dictionary.h"

namespace {

using Clock = std::chrono::steady_clock;

double millis_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of every thread (the open reads its lines on a second
// one): on a machine shared with other work it is steadier than the time on
// the clock, which counts waiting for a core too.
double cpu_millis() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The minor page faults of every thread so far.
double page_faults() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_minflt);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// A game with the archive of `code` where open_dictionary looks for it.
struct Language {
  Language(const std::string& code, const std::string& source_zip)
      : kit(KitOptions{.start = false}), code(code) {
    if (code == "en-GB") {
      archive = source_zip;
    } else {
      archive = kit.data_dir() + "/words-" + code + ".zip";
      std::filesystem::copy_file(source_zip, archive,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  void open() {
    kit.game().language = code == "en-GB" ? 0 : 1;
    open_dictionary(kit.game(), code);
  }
  size_t inflate() {
    std::string text, why;
    read_zip_entry(archive, "words-" + code + ".txt", &text, &why);
    return text.size();
  }
  // The open's own inflate: the same reader in the same parts, nothing
  // done with them.
  size_t inflate_in_pieces() {
    ZipEntryReader reader;
    size_t bytes = 0, got = 0;
    if (reader.open(archive, "words-" + code + ".txt") != ZipRead::ok) return 0;
    ByteStore part;
    part.resize(static_cast<size_t>(std::min<uint64_t>(dictionary_part_bytes, reader.size())));
    while (!reader.at_end() && reader.read_into(part.data(), part.size(), &got) == ZipRead::ok)
      bytes += got;
    return bytes;
  }
  // The bytes of the held words as the file writes them, a line each.
  size_t text_bytes() {
    const Dictionary& d = kit.game().dictionary;
    size_t text = 0;
    for (size_t i = 0; i < d.size(); ++i) text += d.word(i).size() + 1;
    return text;
  }
  Kit kit;
  std::string code, archive;
};

std::string english_zip() { return Kit::assets_dir() + "/dict/words-en-GB.zip"; }
std::string norwegian_zip() { return Kit::assets_dir() + "/dict/words-no-NB.zip"; }

long status_kib(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return -1;
}

struct Growth {
  double rss_bytes = 0;   // what the work left in RSS, anonymous pages
  double code_bytes = 0;  // the pages of files (program code) it read in
  double peak_bytes = 0;  // its highest RSS over the RSS at its start
};

// Runs `work` in a child process and measures its memory there.
Growth in_child(const std::function<void()>& work) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // Free memory the parent's heap kept would be reused unseen: give it
    // back first, then reset the peak to now.
    malloc_trim(0);
    // The game runs threads of its own (the network monitor, the sound):
    // one runs here too, so that the pages a new thread reads of each
    // library (loaded, and in the parent's memory, before the fork) are in
    // before the figures start, as they are in the game, and a peak of the
    // open that starts a thread of its own counts its memory, not theirs.
    std::promise<void> ended;
    std::thread other([running = ended.get_future()] { running.wait(); });
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = status_kib("VmRSS"), anon = status_kib("RssAnon"),
               file = status_kib("RssFile");
    work();
    Growth g{(status_kib("RssAnon") - anon) * 1024.0, (status_kib("RssFile") - file) * 1024.0,
             (status_kib("VmHWM") - before) * 1024.0};
    ended.set_value();
    other.join();
    ssize_t n = write(fds[1], &g, sizeof g);
    _exit(n == sizeof g ? 0 : 1);
  }
  close(fds[1]);
  Growth g;
  if (read(fds[0], &g, sizeof g) != sizeof g) g = {};
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return g;
}

void open_against_floor(benchmark::State& state, Language& lang) {
  std::vector<double> opens, floors, pieces, open_cpu, floor_cpu, open_faults, floor_faults;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    double cpu = cpu_millis(), faults = page_faults();
    benchmark::DoNotOptimize(lang.inflate());
    floor_cpu.push_back(cpu_millis() - cpu);
    floors.push_back(millis_since(start));
    floor_faults.push_back(page_faults() - faults);
    start = Clock::now();
    benchmark::DoNotOptimize(lang.inflate_in_pieces());
    pieces.push_back(millis_since(start));
    start = Clock::now();
    cpu = cpu_millis();
    faults = page_faults();
    lang.open();
    open_cpu.push_back(cpu_millis() - cpu);
    opens.push_back(millis_since(start));
    open_faults.push_back(page_faults() - faults);
    state.SetIterationTime(opens.back() / 1000);
  }
  const double open = median(opens), floor = median(floors);
  state.counters["open_ms"] = open;
  state.counters["floor_ms"] = floor;
  state.counters["open/floor"] = open / floor;
  state.counters["cpu_open/floor"] = median(open_cpu) / median(floor_cpu);
  state.counters["goal"] = 1.5;
  state.counters["lines_ms"] = open - median(pieces);
  state.counters["faults_open"] = median(open_faults);
  state.counters["faults_floor"] = median(floor_faults);
  state.counters["words"] = static_cast<double>(lang.kit.game().dictionary.size());
}

void BM_OpenEnglish(benchmark::State& state) {
  Language lang("en-GB", english_zip());
  open_against_floor(state, lang);
}
BENCHMARK(BM_OpenEnglish)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

void BM_OpenNorwegian(benchmark::State& state) {
  Language lang("no-NB", norwegian_zip());
  open_against_floor(state, lang);
}
BENCHMARK(BM_OpenNorwegian)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void memory_against_floor(benchmark::State& state, Language& lang) {
  Growth open, floor;
  for (auto _ : state) {
    // In children of a process that has not opened the list yet.
    floor = in_child([&] { benchmark::DoNotOptimize(lang.inflate()); });
    open = in_child([&] { lang.open(); });
  }
  lang.open();
  const double text = static_cast<double>(lang.text_bytes());
  const double held = static_cast<double>(lang.kit.game().dictionary.memory_bytes());
  state.counters["text_MB"] = text / 1e6;
  state.counters["held/text"] = held / text;
  state.counters["held/text_goal"] = 1.5;
  state.counters["rss_growth_MB"] = open.rss_bytes / 1e6;
  state.counters["rss_growth/text"] = open.rss_bytes / text;
  state.counters["rss_growth_goal"] = 1.6;
  state.counters["code_MB"] = open.code_bytes / 1e6;
  state.counters["peak_MB"] = open.peak_bytes / 1e6;
  state.counters["floor_peak_MB"] = floor.peak_bytes / 1e6;
  state.counters["peak/floor"] = open.peak_bytes / floor.peak_bytes;
  state.counters["peak_goal"] = 2;
}

void BM_MemoryEnglish(benchmark::State& state) {
  Language lang("en-GB", english_zip());
  memory_against_floor(state, lang);
}
BENCHMARK(BM_MemoryEnglish)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemoryNorwegian(benchmark::State& state) {
  Language lang("no-NB", norwegian_zip());
  memory_against_floor(state, lang);
}
BENCHMARK(BM_MemoryNorwegian)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every n-th line of the Norwegian file (n chosen to give `lines` lines), in
// an archive of its own, so the order stays the file's.
std::string norwegian_sample(size_t* wanted, const std::string& dir) {
  std::string text, why;
  read_zip_entry(norwegian_zip(), "words-no-NB.txt", &text, &why);
  std::vector<std::string_view> words;
  size_t pos = text.find('\n') + 1;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    words.emplace_back(text.data() + pos, end - pos);
    pos = end + 1;
  }
  const size_t lines = *wanted = std::min(*wanted, words.size());
  std::string sample = std::to_string(lines) + "\n";
  for (size_t i = 0; i < lines; ++i) {
    sample += words[i * words.size() / lines];
    sample += '\n';
  }
  std::string zip = dir + "/sample-" + std::to_string(lines) + ".zip";
  write_test_zip(zip, {{"words-no-NB.txt", sample}});
  return zip;
}

void BM_OpenNorwegianLines(benchmark::State& state) {
  Kit scratch(KitOptions{.start = false});
  auto lines = static_cast<size_t>(state.range(0));
  Language lang("no-NB", norwegian_sample(&lines, scratch.data_dir()));
  const Growth g = in_child([&] { lang.open(); });
  std::vector<double> opens, cpu;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    const double cpu_start = cpu_millis();
    lang.open();
    cpu.push_back(cpu_millis() - cpu_start);
    opens.push_back(millis_since(start));
    state.SetIterationTime(opens.back() / 1000);
  }
  const double words = static_cast<double>(lang.kit.game().dictionary.size());
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["words"] = words;
  state.counters["ns/line"] = median(opens) * 1e6 / static_cast<double>(lines);
  state.counters["cpu_ns/line"] = median(cpu) * 1e6 / static_cast<double>(lines);
  state.counters["held_B/word"] =
      static_cast<double>(lang.kit.game().dictionary.memory_bytes()) / words;
  state.counters["rss_B/word"] = g.rss_bytes / words;
  state.counters["peak_B/word"] = g.peak_bytes / words;
}
BENCHMARK(BM_OpenNorwegianLines)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(300000)
    ->Arg(1 << 30)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);

// What computing the letter signatures at load costs, against the cheapest
// use of an index shipped beside the archive: reading its 4 bytes a word and
// checking its checksum. (Trusting a shipped index also needs a check that it
// belongs to this word list; the checksum is the least that could.)
void BM_SignaturesAtLoadNorwegian(benchmark::State& state) {
  Language lang("no-NB", norwegian_zip());
  lang.open();
  const Dictionary& d = lang.kit.game().dictionary;
  for (auto _ : state) {
    LetterSignature all = 0;
    for (size_t length = 0; length <= d.longest(); ++length) {
      const std::string_view words = d.words_of_length(length);
      for (size_t k = 0; length > 0 && k < words.size() / length; ++k)
        all ^= letter_signature(words.substr(k * length, length));
    }
    benchmark::DoNotOptimize(all);
  }
}
BENCHMARK(BM_SignaturesAtLoadNorwegian)->Unit(benchmark::kMillisecond);

void BM_ShippedIndexReadNorwegian(benchmark::State& state) {
  Language lang("no-NB", norwegian_zip());
  lang.open();
  const Dictionary& d = lang.kit.game().dictionary;
  const std::string path = lang.kit.data_dir() + "/words-no-NB.index";
  {
    std::ofstream out(path, std::ios::binary);
    for (size_t length = 0; length <= d.longest(); ++length) {
      auto sigs = d.signatures_of_length(length);
      out.write(reinterpret_cast<const char*>(sigs.data()),
                static_cast<std::streamsize>(sigs.size_bytes()));
    }
  }
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes(std::filesystem::file_size(path));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
  }
}
BENCHMARK(BM_ShippedIndexReadNorwegian)->Unit(benchmark::kMillisecond);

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
