// The language screen: switching languages with the archive on the device,
// downloading a missing archive from a real local web server, and every way a
// download or an archive can fail.

#include "localisation/language_screen.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "kit/level_fixture.h"
#include "kit/local_web.h"
#include "kit/zip_fixture.h"
#include "localisation/progress_bar.h"
#include "menus/menu_buttons.h"
#include "persistence/save.h"
#include "platform/files/secure_file.h"
#include "wordplay/dictionary.h"
#include "localisation/open_dictionary.h"
#include "localisation/update_language.h"

namespace {
namespace fs = std::filesystem;

// Both names are joined to the game's data directory. The archive is meant to stay there after a
// load, while the text file extracted from it must be gone again.
const char* const no_archive = "words-no-NB.zip";
const char* const no_text = "words-no-NB.txt";
// The heights of the two language rows, used for taps and for matching drawn sprites. row_with
// compares them with ==, so they must equal the drawn y exactly.
constexpr double english_y = 780, norsk_y = 1020;
// The total that the loading progress counts up to. It is larger than the finished dictionary,
// because words too long for a board are read and counted but not kept.
constexpr int64_t norsk_words = 907501;
// Of them, the words of at most 14 letters: all a board can spell.
constexpr size_t norsk_playable_words = 618807;

// Reads the file as raw bytes, so the result can be compared with an archive byte for byte. A file
// that cannot be opened gives an empty string rather than an error.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The archive is read on the first call and kept for the whole run, so the tests that serve it,
// cut it short or compare against it share one copy.
const std::string& norsk_zip() {
  static const std::string bytes = read_file(GLYPHFALL_SOURCE_DIR "/assets/dict/words-no-NB.zip");
  return bytes;
}

// A file host on 127.0.0.1 whose one archive path answers as the test says.
class FileHost : public LocalWebHost {
 public:
  // The path is fixed here, so a test supplies only the response and the game must ask for exactly
  // this archive to get it.
  explicit FileHost(Handler handler)
      : LocalWebHost("/pomble_words_dlc/words-no-NB.zip", std::move(handler)) {}
};

// The download host reaches the game through an environment variable. A test therefore picks its
// host first, then opens the screen, then taps; a FileHost is declared before the kit so that it
// is destroyed after it.
class LanguageScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps requests to the local hosts from going through a proxy that the machine's environment
    // may name.
    setenv("no_proxy", "127.0.0.1", 1);
    // A test that names no host of its own gets an address where the connection fails, so a
    // download it starts ends by itself in the failure dialog.
    use_host(closed_address());
  }
  // The environment belongs to the whole process, so a host left set here would reach the tests
  // that run afterwards.
  void TearDown() override { unsetenv("GLYPHFALL_DLC_HOST"); }

  void use_host(const std::string& address) { setenv("GLYPHFALL_DLC_HOST", address.c_str(), 1); }

  // Without the archive on the device, the copy of the game lacks it too,
  // as the web edition's does.
  std::unique_ptr<Kit> open_screen(bool with_norsk_archive) {
    // The kit is created without starting the game, because the archive has to be in the data
    // directory before start() runs.
    auto kit = std::make_unique<Kit>(KitOptions{
        .first_scene = "room_language", .norwegian_installed = with_norsk_archive, .start = false});
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game can open it.
    if (with_norsk_archive) std::ofstream(kit->data_dir() + "/" + no_archive) << norsk_zip();
    kit->game().start();
    kit->step(2);
    return kit;
  }

  // Steps frames until `done` holds; false after 20 seconds.
  static bool run_until(Kit& kit, const std::function<bool()>& done) {
    // The steady clock keeps the limit at 20 real seconds even if the system time is changed
    // during the run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before each frame, so one that already holds costs no frame. Callers
    // also use it to sample the screen, since it runs once between any two frames.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      kit.step();
      // Frames run only when stepped, but a transfer needs real time. The pause lets the server
      // threads work instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  static bool in_area(Kit& kit, const char* name) {
    return fs::exists(kit.data_dir() + "/" + name);
  }
  static obj_button_lang_item* item(Kit& kit, int language) {
    for (auto* i : kit.all<obj_button_lang_item>())
      if (i->language == language) return i;
    return nullptr;
  }
  // The row (language 0 or 1) on which the last frame drew `sprite`, or -1.
  static int row_with(Kit& kit, const char* sprite) {
    // Only the first draw of the sprite counts. At y 780 the answer is 0 and at 1020 it is 1; any
    // other height gives 9, which fails a comparison with 0, 1 or -1 and so exposes a misplaced
    // mark.
    for (const DrawCall& c : kit.canvas().calls_of(DrawCall::Kind::sprite))
      if (c.name == sprite) return c.y == english_y ? 0 : c.y == norsk_y ? 1 : 9;
    return -1;
  }
  // The language the save on disk holds now, or -1.
  static double saved_language(Kit& kit) {
    // Reads the file itself instead of the game's language field, so a match proves that the
    // switch was written. A file that cannot be read and a save without the key both give -1.
    KeyValueMap saved;
    std::string error;
    if (read_secure_map(kit.game().plat.files, save_file_name, &saved, &error) != SecureRead::ok)
      return -1;
    const double* language = saved.find_number("Language");
    return language ? *language : -1;
  }
  // Searches all sounds the kit has recorded so far. Where the order matters, the tests look at
  // the last entry of plays() instead.
  static bool played(Kit& kit, const std::string& sound) {
    for (const auto& p : kit.audio().plays())
      if (p.name == sound) return true;
    return false;
  }
};

TEST_F(LanguageScreen, ListsBothLanguagesAndIgnoresTheCurrentOne) {
  auto kit = open_screen(false);
  Game& g = kit->game();
  ASSERT_EQ(kit->all<obj_button_lang_item>().size(), 2u);
  EXPECT_EQ(item(*kit, 0)->langcode, "en-GB");
  EXPECT_EQ(item(*kit, 0)->button_title, "ENGLISH");
  EXPECT_EQ(item(*kit, 0)->y, english_y);
  EXPECT_EQ(item(*kit, 1)->langcode, "no-NB");
  EXPECT_EQ(item(*kit, 1)->button_title, "NORSK");
  EXPECT_EQ(item(*kit, 1)->y, norsk_y);
  EXPECT_EQ(row_with(*kit, "spr_check_60x60"), 0);
  EXPECT_EQ(row_with(*kit, "spr_download_60x60"), 1) << "Norwegian is not on the device";
  // Counted just before the tap, so sounds played while the screen opened do not disturb the
  // comparison.
  size_t sounds = kit->audio().plays().size();
  kit->tap(540, english_y);
  EXPECT_EQ(open_dialog(*kit), nullptr);
  EXPECT_EQ(kit->audio().plays().size(), sounds) << "choosing the current language is silent";
  EXPECT_EQ(g.loading, 0);
}

TEST_F(LanguageScreen, NorwegianFromTheDeviceSwitchesTextsAtOnceAndLoadsInSlices) {
  auto kit = open_screen(true);
  Game& g = kit->game();
  kit->tap(540, norsk_y);
  EXPECT_TRUE(played(*kit, "sound_button_menu"));
  EXPECT_EQ(g.language, 1);
  EXPECT_EQ(saved_language(*kit), 1) << "the switch is saved at once";
  EXPECT_EQ(g.TXT_LANGUAGE, "SPRÅK") << "texts switch before the words are in";
  EXPECT_EQ(g.plat.web.running(), 0u) << "an archive on the device is not downloaded";
  EXPECT_EQ(g.loading, 1);
  // The pointer is used again after loading has ended, so the test relies on the controller living
  // as long as the screen does.
  auto* ctrl = kit->find<ctrl_language>();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->num_words, norsk_words);
  EXPECT_LT(ctrl->cur_words, norsk_words) << "one frame reads one slice, not the file";
  ASSERT_NE(open_dialog(*kit), nullptr);
  EXPECT_EQ(open_dialog(*kit)->msg_question, g.TXT_LOADING);
  EXPECT_EQ(open_dialog(*kit)->msg_type, 2);

  // While loading, the back button waits and the screen cannot be left.
  kit->step();
  EXPECT_EQ(kit->find<obj_button_back>()->button_title, g.TXT_WAIT);
  std::vector<int64_t> counts;
  // The lambda runs between frames, so the caption and cur_words it compares belong to the same
  // frame. It also collects the counts for the checks on progress below.
  ASSERT_TRUE(run_until(*kit, [&] {
    if (auto* bar = kit->find<obj_progress_bar>()) {
      EXPECT_EQ(bar->caption, std::to_string(ctrl->cur_words) + "/" + std::to_string(norsk_words));
      counts.push_back(ctrl->cur_words);
    }
    return g.loading == 0;
  }));
  // More than two samples show that the load was spread over several frames. The sorted check
  // allows equal neighbours but no step backwards.
  EXPECT_GT(counts.size(), 2u);
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
  EXPECT_EQ(ctrl->cur_words, norsk_words);
  // All 907501 words were counted, but only the 618807 that fit a board are in the dictionary.
  EXPECT_EQ(g.dictionary.size(), norsk_playable_words);
  // The search gives 1 for a word that is present and 0 for one that is not. The second word
  // checks that letters outside ASCII survive the load.
  EXPECT_EQ(search_strings_binary(g.dictionary, "ABAKUS"), 1);
  EXPECT_EQ(search_strings_binary(g.dictionary, "ØL"), 1);
  EXPECT_EQ(open_dialog(*kit), nullptr);
  EXPECT_EQ(kit->audio().plays().back().name, "sound_confirmation_positive");
  EXPECT_FALSE(in_area(*kit, no_text)) << "the extracted word file is removed";
  EXPECT_TRUE(in_area(*kit, no_archive)) << "the archive stays";
  // Taps the back button, which had to wait during the load; reaching the settings room shows that
  // it has been released.
  kit->tap(540, 1700);
  kit->step();
  EXPECT_EQ(kit->rt().scene(), "room_settings");

  // The switch was saved: the next start is Norwegian.
  kit->restart();
  kit->game().start();
  kit->step();
  EXPECT_EQ(kit->game().language, 1);
  EXPECT_EQ(kit->game().TXT_LANGUAGE, "SPRÅK");
  // The word is found one frame after start(), so the start-up load is complete by then, unlike
  // the sliced load on this screen.
  EXPECT_EQ(search_strings_binary(kit->game().dictionary, "ØL"), 1);
}

TEST_F(LanguageScreen, BackToEnglishLoadsTheShippedDictionary) {
  auto kit = open_screen(true);
  Game& g = kit->game();
  kit->tap(540, norsk_y);
  ASSERT_TRUE(run_until(*kit, [&] { return g.loading == 0; }));
  // This English word must be missing first, or finding it later would not prove that the
  // dictionary was exchanged. The search for the Norwegian word below shows that the old words
  // were dropped and not merely added to.
  ASSERT_EQ(search_strings_binary(g.dictionary, "WHICH"), 0);
  kit->tap(540, english_y);
  EXPECT_EQ(g.language, 0);
  EXPECT_EQ(g.TXT_LANGUAGE, "LANGUAGE");
  ASSERT_TRUE(run_until(*kit, [&] { return g.loading == 0; }));
  EXPECT_EQ(search_strings_binary(g.dictionary, "WHICH"), 1);
  EXPECT_EQ(search_strings_binary(g.dictionary, "ØL"), 0);
  EXPECT_TRUE(in_area(*kit, no_archive));
}

TEST_F(LanguageScreen, MissingArchiveDownloadsThenSwitchesAtOnce) {
  FileHost host(
      [](httplib::Response& res) { res.set_content(norsk_zip(), "application/octet-stream"); });
  use_host(host.address());
  auto kit = open_screen(false);
  Game& g = kit->game();
  kit->tap(540, norsk_y);
  EXPECT_TRUE(played(*kit, "sound_button_menu"));
  EXPECT_EQ(g.loading, 1);
  EXPECT_EQ(g.downloading, 1);
  EXPECT_GT(g.download, 0);
  ASSERT_NE(open_dialog(*kit), nullptr);
  EXPECT_EQ(open_dialog(*kit)->msg_question, g.TXT_DOWNLOADING);
  EXPECT_EQ(g.language, 0) << "the language waits for its words";

  std::string last_caption;
  ASSERT_TRUE(run_until(*kit, [&] {
    // Returning before the bar is read keeps last_caption from the download phase. Once
    // downloading is 0 the bar belongs to the word load and shows word counts instead.
    if (g.downloading == 0) return true;
    if (auto* bar = kit->find<obj_progress_bar>()) last_caption = bar->caption;
    return false;
  }));
  // How many bytes had arrived at the last sampled frame varies from run to run, so only the part
  // from the slash on is compared. For a total of 2396949 bytes that part is "/ 2.4 MB".
  const std::string whole = download_caption(1, static_cast<int64_t>(norsk_zip().size()));
  EXPECT_EQ(last_caption.substr(last_caption.find('/')), whole.substr(whole.find('/')))
      << last_caption;
  // The arrived archive switches the language without a second tap: the
  // texts are Norwegian at once and the words load behind one dialog.
  EXPECT_EQ(g.language, 1);
  EXPECT_EQ(saved_language(*kit), 1) << "the switch is saved at once";
  EXPECT_EQ(g.TXT_LANGUAGE, "SPRÅK");
  EXPECT_EQ(g.loading, 1);
  ASSERT_EQ(kit->all<obj_textbox>().size(), 1u) << "one dialog at a time";
  EXPECT_EQ(open_dialog(*kit)->msg_question, g.TXT_LOADING);
  EXPECT_EQ(kit->all<obj_button_answer_no>().size(), 0u) << "the download's cancel is gone";
  EXPECT_EQ(kit->all<obj_progress_bar>().size(), 1u);
  // The stored archive must match the served bytes exactly, not merely be readable.
  EXPECT_EQ(read_file(kit->data_dir() + "/" + no_archive), norsk_zip());
  ASSERT_TRUE(run_until(*kit, [&] { return g.loading == 0; }));
  EXPECT_EQ(open_dialog(*kit), nullptr);
  EXPECT_EQ(kit->audio().plays().back().name, "sound_confirmation_positive");
  EXPECT_EQ(search_strings_binary(g.dictionary, "ABAKUS"), 1);
  EXPECT_FALSE(in_area(*kit, no_text));
  // The download mark is gone from both rows and the check mark has moved to the second one.
  EXPECT_EQ(row_with(*kit, "spr_download_60x60"), -1);
  EXPECT_EQ(row_with(*kit, "spr_check_60x60"), 1);

  kit->restart();
  kit->game().start();
  kit->step();
  EXPECT_EQ(kit->game().language, 1) << "the switch is saved";
}

// A body of `size` bytes sent `chunk` bytes a second, as a poor link or a
// hostile server does; it stops when the client goes away.
FileHost::Handler trickle(size_t size, size_t chunk) {
  // The full size is announced up front, so the client goes on waiting for the rest while the
  // bytes drip in.
  return [size, chunk](httplib::Response& res) {
    res.set_content_provider(size, "application/octet-stream",
                             [chunk](size_t, size_t, httplib::DataSink& sink) {
                               const std::string part(chunk, 'x');
                               // Twenty writes a second apart bound the handler to about 20
                               // seconds. With a chunk of 20 bytes that makes at most 400 bytes,
                               // far short of the announced size. A failed write ends it sooner.
                               for (int i = 0; i < 20; ++i) {
                                 if (!sink.write(part.data(), part.size())) return false;
                                 std::this_thread::sleep_for(std::chrono::seconds(1));
                               }
                               return false;
                             });
  };
}

// No file of the language in the data folder, whole or partial.
bool no_dictionary_file(Kit& kit) {
  // Matching on part of the name catches the archive, the extracted text and a partial file whose
  // name still contains "words". Only the top level of the data folder is searched.
  for (const auto& e : fs::directory_iterator(kit.data_dir()))
    if (e.path().filename().string().find("words") != std::string::npos) return false;
  return true;
}

// Every failed download leaves nothing behind, names its cause in the
// failure dialog, and gives the screen back.
// The bar is a dialog button wide: the amounts are shortened to one unit.
TEST(DownloadCaption, ShortensBytesToOneUnit) {
  struct Case {
    int64_t received, total;
    const char* caption;
  };
  // The units are decimal: 38000 bytes are 38 kB. A known total sets the unit for both amounts, so
  // 192000 of 2396949 becomes 0.2 of 2.4 MB and 0 becomes 0.0. A total of 0 means it is unknown,
  // and the received amount then stands alone and picks its own unit.
  for (const Case& c : {Case{192000, 2396949, "0.2 / 2.4 MB"}, Case{0, 2396949, "0.0 / 2.4 MB"},
                        Case{2396949, 2396949, "2.4 / 2.4 MB"}, Case{1400, 38000, "1 / 38 kB"},
                        Case{1200000, 0, "1.2 MB"}, Case{0, 0, "0 kB"}})
    EXPECT_EQ(download_caption(c.received, c.total), c.caption);
}

TEST_F(LanguageScreen, FailedDownloadsSayWhyAndReturnToIdle) {
  struct Case {
    const char* name;
    FileHost::Handler answer;  // empty: no server at all, or a silent one
    // A pointer to a text member, so that the table can name the expected message before a game
    // exists. It is null for the status 418 case, whose message contains the number and is checked
    // only through the english fragment.
    std::string Texts::*text;
    const char* english;  // what the English text says
    // Adjusts the limits of the game's web client after the start and before the tap, for the
    // cases that would otherwise need a long wait or a huge body.
    std::function<void(DownloadLimits&)> limits = nullptr;
  };
  const std::string zip = norsk_zip();
  auto status = [](int code) { return [code](httplib::Response& res) { res.status = code; }; };
  // Only the time window is shortened. The silent server sends nothing and the trickling one sends
  // 20 bytes a second; both must count as too slow.
  auto short_stall = [](DownloadLimits& l) { l.low_speed_seconds = 1; };
  // A cap of 1000 bytes lets the real archive stand for an oversized one. It is tested once with
  // the size announced and once with no size given.
  auto small_cap = [](DownloadLimits& l) { l.max_bytes = 1000; };
  const Case cases[] = {
      {"not found", status(404), &Texts::TXT_DESC_DOWNLOAD_NOT_FOUND, "not found"},
      {"forbidden", status(403), &Texts::TXT_DESC_DOWNLOAD_FORBIDDEN, "access denied"},
      {"unavailable", status(503), &Texts::TXT_DESC_DOWNLOAD_BUSY, "unavailable"},
      {"server error", status(500), &Texts::TXT_DESC_DOWNLOAD_SERVER_ERROR, "internal error"},
      {"odd status", status(418), nullptr, "unexpected answer (status 418)."},
      {"no server", nullptr, &Texts::TXT_DESC_DOWNLOAD_NO_CONNECTION, "Could not reach the server"},
      {"silent server", nullptr, &Texts::TXT_DESC_DOWNLOAD_TOO_SLOW, "too slowly", short_stall},
      {"trickling server", trickle(zip.size(), 20), &Texts::TXT_DESC_DOWNLOAD_TOO_SLOW,
       "too slowly", short_stall},
      {"announced too large",
       [zip](httplib::Response& res) { res.set_content(zip, "application/octet-stream"); },
       &Texts::TXT_DESC_DOWNLOAD_TOO_LARGE, "too large", small_cap},
      {"streamed too large",
       [zip](httplib::Response& res) {
         // A chunked answer carries no total length, so the excess can be noticed only by counting
         // the bytes that arrive.
         res.set_chunked_content_provider("application/octet-stream",
                                          [zip](size_t, httplib::DataSink& sink) {
                                            // Sends 65536 bytes against a cap of 1000. This reads
                                            // straight from the archive's buffer, so the archive
                                            // must be at least that long.
                                            sink.write(zip.data(), 64 * 1024);
                                            sink.done();
                                            return true;
                                          });
       },
       &Texts::TXT_DESC_DOWNLOAD_TOO_LARGE, "too large", small_cap},
      {"closes mid-body",
       [zip](httplib::Response& res) {
         // Promises the whole archive but gives up after 4096 bytes, so the connection ends before
         // the announced length is reached.
         res.set_content_provider(zip.size(), "application/octet-stream",
                                  [zip](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(zip.data(), 4096);
                                    return false;
                                  });
       },
       &Texts::TXT_DESC_DOWNLOAD_CUT_SHORT, "cut short"},
      {"not a zip",
       [](httplib::Response& res) { res.set_content("<html>moved</html>", "text/html"); },
       &Texts::TXT_DESC_DOWNLOAD_DAMAGED, "damaged"},
      {"truncated zip",
       [zip](httplib::Response& res) {
         // The announced length matches the halved body, so the transfer itself succeeds. The
         // damage shows only on opening, because a zip keeps its directory at the end, in the half
         // that was cut off.
         res.set_content(zip.substr(0, zip.size() / 2), "application/octet-stream");
       },
       &Texts::TXT_DESC_DOWNLOAD_DAMAGED, "damaged"},
      {"zip without the word file",
       [](httplib::Response& res) {
         // A valid zip whose word file is the English one, so opening it works and only the search
         // for the Norwegian text fails.
         res.set_content(read_file(Kit::assets_dir() + "/dict/words-en-GB.zip"),
                         "application/octet-stream");
       },
       &Texts::TXT_DESC_DOWNLOAD_DAMAGED, "damaged"},
  };
  // Each case gets a new host, a new kit and a new data folder, so no state carries over. A failed
  // ASSERT leaves the whole test, and the cases after it do not run.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<FileHost> host;
    SilentHost silent;
    // Two cases have no answer function, and the case name decides between them. Renaming "silent
    // server" in the table would send that case to the closed address instead.
    bool stalls = std::string(c.name) == "silent server";
    if (c.answer) host = std::make_unique<FileHost>(c.answer);
    use_host(host ? host->address() : stalls ? silent.address() : closed_address());
    auto kit = open_screen(false);
    Game& g = kit->game();
    // A short stall window keeps the stalled cases to about a second.
    if (c.limits) c.limits(g.plat.web.limits);
    // Starting from a different value means that the 3 expected below must have been set by the
    // failure dialog.
    g.text_answer = 4;  // as a finished level leaves it
    kit->tap(540, norsk_y);
    ASSERT_EQ(g.downloading, 1);
    ASSERT_TRUE(run_until(*kit, [&] { return g.downloading == 0; }));
    EXPECT_EQ(g.loading, 0);
    EXPECT_EQ(g.language, 0);
    ASSERT_NE(open_dialog(*kit), nullptr);
    EXPECT_EQ(open_dialog(*kit)->msg_question, g.TXT_DOWNLOAD_FAILED);
    if (c.text) {
      EXPECT_EQ(open_dialog(*kit)->msg_text, g.*c.text);
    }
    EXPECT_NE(open_dialog(*kit)->msg_text.find(c.english), std::string::npos)
        << open_dialog(*kit)->msg_text;
    EXPECT_EQ(g.text_answer, 3) << "its OK only closes";
    // The failure takes the progress dialog's place: one box, one cover.
    EXPECT_EQ(kit->all<obj_textbox>().size(), 1u);
    EXPECT_EQ(kit->all<obj_progress_bar>().size(), 0u);
    EXPECT_EQ(kit->all<obj_button_answer_no>().size(), 0u);
    // Counts the rectangles that fill the 1080 by 1920 screen, each match adding 1. A total of 2
    // would mean that the progress dialog's cover was still drawn beneath the new one.
    int covers = 0;
    for (const DrawCall& d : kit->canvas().calls_of(DrawCall::Kind::rect))
      covers += d.x == 0 && d.y == 0 && d.x2 == 1080 && d.y2 == 1920;
    EXPECT_EQ(covers, 1);
    EXPECT_TRUE(no_dictionary_file(*kit));
    tap_ok(*kit);
    EXPECT_EQ(open_dialog(*kit), nullptr);
    EXPECT_EQ(kit->rt().scene(), "room_language");
    kit->tap(540, 1700);
    kit->step();
    EXPECT_EQ(kit->rt().scene(), "room_settings") << "the back button works again";
  }
}

// The download dialog's cancel button and the back key abort the transfer:
// no file, no dialog, the language as it was, and the screen usable again.
TEST_F(LanguageScreen, ADownloadCanBeCancelled) {
  // Both ways of cancelling must end in the same state, so they share one set of checks.
  const std::pair<const char*, std::function<void(Kit&)>> ways[] = {
      {"cancel button", [](Kit& kit) { tap_no(kit); }},
      {"back key",
       [](Kit& kit) {
         // The key needs a frame in which the game can act on it, so the step belongs to this way
         // of cancelling.
         kit.key_back();
         kit.step();
       }},
  };
  for (const auto& [name, cancel] : ways) {
    SCOPED_TRACE(name);
    // The slow host keeps the transfer unfinished, so there is still something to abort when
    // cancel runs.
    FileHost host(trickle(norsk_zip().size(), 2000));
    use_host(host.address());
    auto kit = open_screen(false);
    Game& g = kit->game();
    kit->tap(540, norsk_y);
    ASSERT_EQ(g.downloading, 1);
    ASSERT_TRUE(run_until(*kit, [&] {
      auto* bar = kit->find<obj_progress_bar>();
      return bar && !bar->caption.empty() &&
             bar->caption != download_caption(0, static_cast<int64_t>(norsk_zip().size()));
    })) << "some bytes arrive first";
    auto* no = kit->find<obj_button_answer_no>();
    ASSERT_NE(no, nullptr) << "the download dialog offers a cancel";
    EXPECT_EQ(no->button_title, g.TXT_CANCEL);
    cancel(*kit);
    EXPECT_EQ(open_dialog(*kit), nullptr);
    EXPECT_EQ(kit->find<obj_progress_bar>(), nullptr);
    EXPECT_EQ(g.textbox, 0);
    EXPECT_EQ(g.downloading, 0);
    EXPECT_EQ(g.loading, 0);
    EXPECT_EQ(g.plat.web.running(), 0u) << "the transfer is aborted";
    // Thirty more frames give a late result from the aborted transfer the chance to appear, which
    // would open a dialog or switch the language.
    kit->step(30);
    EXPECT_EQ(open_dialog(*kit), nullptr) << "no result comes later";
    EXPECT_EQ(g.language, 0);
    EXPECT_EQ(g.TXT_LANGUAGE, "LANGUAGE");
    EXPECT_TRUE(no_dictionary_file(*kit));
    EXPECT_EQ(row_with(*kit, "spr_download_60x60"), 1) << "Norwegian is still to download";
    kit->tap(540, 1700);
    kit->step();
    EXPECT_EQ(kit->rt().scene(), "room_settings") << "the back button works again";
  }
}

TEST_F(LanguageScreen, UnreadableArchiveOnTheDeviceIsRemovedAndOfferedAgain) {
  auto kit = std::make_unique<Kit>(
      KitOptions{.first_scene = "room_language", .norwegian_installed = false, .start = false});
  // The first 100000 bytes look like the start of a real archive but lack the directory at its
  // end. The file is written before start(), so the game finds it already on the device.
  std::ofstream(kit->data_dir() + "/" + no_archive) << norsk_zip().substr(0, 100000);
  Game& g = kit->game();
  g.start();
  kit->step(2);
  kit->tap(540, norsk_y);
  EXPECT_EQ(g.language, 0);
  EXPECT_EQ(g.loading, 0);
  ASSERT_NE(open_dialog(*kit), nullptr);
  EXPECT_EQ(open_dialog(*kit)->msg_question, g.TXT_ERROR);
  EXPECT_EQ(open_dialog(*kit)->msg_text, g.TXT_DESC_BAD_DICTIONARY);
  // Removing the broken archive is what makes the next choice take the download path; if it
  // stayed, the same error would return on each tap.
  EXPECT_FALSE(in_area(*kit, no_archive));
  EXPECT_FALSE(in_area(*kit, no_text));
  tap_ok(*kit);
  EXPECT_EQ(row_with(*kit, "spr_download_60x60"), 1);
  // The next choice downloads it.
  kit->tap(540, norsk_y);
  EXPECT_EQ(g.downloading, 1);
  // No host was set, so this download ends in failure. The wait only makes sure that the transfer
  // is over before the kit is destroyed.
  ASSERT_TRUE(run_until(*kit, [&] { return g.downloading == 0; }));
}

// Runs `body` in a child process that has given up root for an ordinary
// user, and returns what the child reported.
std::string as_ordinary_user(const std::function<std::string()>& body) {
  // The child sends its report through this pipe, because nothing it changes in memory reaches the
  // parent.
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  // The child works on a copy of the game, so the parent's kit stays as it was. Changes to files
  // are shared, however. The child leaves through _exit, which skips the destructors and the test
  // runner's own shutdown.
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const uid_t user = 54321;
    // The order matters: groups first, then the group id, then the user id, since a process that
    // has given up root may no longer change its groups. Real, effective and saved ids are all
    // set, so root cannot be regained. The body runs only if all three calls succeed.
    std::string report = ::setgroups(0, nullptr) == 0 && ::setresgid(user, user, user) == 0 &&
                                 ::setresuid(user, user, user) == 0
                             ? body()
                             : "could not give up root";
    (void)!::write(fds[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string report;
  char buf[256];
  // Reads until the child's end of the pipe is closed, which works only because the parent has
  // closed its own write end. Reading before waitpid keeps a long report from filling the pipe and
  // blocking both processes.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, n);
  ::close(fds[0]);
  ::waitpid(pid, nullptr, 0);
  return report;
}

// An archive that is fine but cannot be read by this run (here: root's, mode
// 000, and the game runs as another user) stays on the device, and the
// language stays; the next choice that can read it loads it.
TEST_F(LanguageScreen, AnArchiveThatCannotBeReadNowIsKept) {
  // Only root may take on another user's id, and root itself could read the file whatever its
  // mode, so the case cannot be set up without changing users.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give it up";
  auto kit = open_screen(true);
  Game& g = kit->game();
  const std::string zip = kit->data_dir() + "/" + no_archive;
  // The other user must be able to enter the directory and see that the archive exists. Otherwise
  // the file would seem to be missing instead of unreadable.
  ASSERT_EQ(::chmod(kit->data_dir().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(zip.c_str(), 0), 0);
  // A failed expectation inside the child would not be counted by the parent, so the outcome is
  // packed into one string and compared outside.
  std::string report = as_ordinary_user([&] {
    kit->tap(540, norsk_y);
    obj_textbox* dialog = open_dialog(*kit);
    return "language " + std::to_string(g.language) + ", loading " + std::to_string(g.loading) +
           ", dialog " + (dialog ? dialog->msg_question + " / " + dialog->msg_text : "none") +
           ", archive " + (in_area(*kit, no_archive) ? "kept" : "gone");
  });
  EXPECT_EQ(report, "language 0, loading 0, dialog " + g.TXT_ERROR + " / " +
                        g.TXT_DESC_DICTIONARY_UNREADABLE + ", archive kept");
  ASSERT_TRUE(in_area(*kit, no_archive));
  ASSERT_EQ(::chmod(zip.c_str(), 0600), 0);
  // The tap happened in the child, so the parent's game is still idle and its last frame is the
  // one drawn by open_screen.
  EXPECT_EQ(row_with(*kit, "spr_download_60x60"), -1) << "nothing to download";
  kit->tap(540, norsk_y);
  EXPECT_EQ(g.language, 1);
  ASSERT_TRUE(run_until(*kit, [&] { return g.loading == 0; }));
  EXPECT_EQ(search_strings_binary(g.dictionary, "ØL"), 1);
}

// The count line is read with checked arithmetic: a count too large for 64
// bits, a signed one or no number at all makes a broken archive, on the
// screen and at start-up alike; any count that fits is only shown.
TEST_F(LanguageScreen, CountLinesAreCheckedNotOverflowed) {
  struct Case {
    const char* line;
    bool good;
  };
  // 9223372036854775807 is the largest signed 64-bit number, so it passes and the next one up
  // fails. A sign, a leading space or trailing text also fails, even where the digits would fit.
  const Case cases[] = {
      {"3", true},
      {"0", true},
      {"1234567890123", true},
      {"9223372036854775807", true},
      {"9223372036854775808", false},
      {"18446744073709551616", false},
      {"123456789012345678901234567890", false},
      {"-3", false},
      {"-9223372036854775809", false},
      {"+3", false},
      {" 3", false},
      {"3 words", false},
      {"THREE", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("count line '") + c.line + "'");
    // The count line is followed by the same three words in each case, so a good count may differ
    // from the real number. The words are in UTF-8 byte order: H, then Å as C3 85, then Ø as C3
    // 98.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {no_text, std::string(c.line) + "\nHUS\nÅR\nØL\n"}};
    auto kit = std::make_unique<Kit>(
        KitOptions{.first_scene = "room_language", .norwegian_installed = false, .start = false});
    ASSERT_TRUE(write_test_zip(kit->data_dir() + "/" + no_archive, entries));
    Game& g = kit->game();
    g.start();
    kit->step(2);
    kit->tap(540, norsk_y);
    if (c.good) {
      EXPECT_EQ(g.language, 1);
      ASSERT_NE(kit->find<ctrl_language>(), nullptr);
      EXPECT_EQ(kit->find<ctrl_language>()->num_words, std::stoll(c.line));
      ASSERT_TRUE(run_until(*kit, [&] { return g.loading == 0; }));
      // Three words are loaded even when the line says 0 or 1234567890123, so the end of the file
      // ends the load and not the count.
      EXPECT_EQ(g.dictionary.size(), 3u);
      EXPECT_EQ(search_strings_binary(g.dictionary, "ØL"), 1);
      EXPECT_TRUE(in_area(*kit, no_archive));
    } else {
      EXPECT_EQ(g.language, 0);
      EXPECT_EQ(g.loading, 0);
      ASSERT_NE(open_dialog(*kit), nullptr);
      EXPECT_EQ(open_dialog(*kit)->msg_text, g.TXT_DESC_BAD_DICTIONARY);
      EXPECT_FALSE(in_area(*kit, no_archive));
    }
    EXPECT_FALSE(in_area(*kit, no_text));

    // The second half checks the start-up path by calling open_dictionary directly on a game that
    // has not been started, with Norwegian preset as a save would leave it. A broken count must
    // put the language back to 0 and remove the archive.
    Kit start(KitOptions{.norwegian_installed = false, .start = false});
    ASSERT_TRUE(write_test_zip(start.data_dir() + "/" + no_archive, entries));
    start.game().language = 1;
    open_dictionary(start.game(), "no-NB");
    EXPECT_EQ(start.game().language, c.good ? 1 : 0);
    EXPECT_EQ(search_strings_binary(start.game().dictionary, "ØL"), c.good ? 1 : 0);
    EXPECT_EQ(in_area(start, no_archive), c.good);
  }
}

// The game as installed: Norwegian ships with it, so it is chosen at once,
// with no download mark and no request, and nothing lands in the file area.
TEST_F(LanguageScreen, TheInstalledNorwegianSwitchesAtOnceWithoutAHost) {
  use_host("");
  // With the start option left at its default the kit starts the game itself, so only the frames
  // for drawing remain to be stepped.
  auto kit = std::make_unique<Kit>(KitOptions{.first_scene = "room_language"});
  kit->step(2);
  Game& g = kit->game();
  EXPECT_EQ(row_with(*kit, "spr_download_60x60"), -1);
  kit->tap(540, norsk_y);
  EXPECT_EQ(g.language, 1);
  EXPECT_EQ(g.TXT_LANGUAGE, "SPRÅK") << "texts at once";
  EXPECT_EQ(g.downloading, 0);
  EXPECT_EQ(g.plat.web.running(), 0u);
  ASSERT_NE(open_dialog(*kit), nullptr);
  EXPECT_EQ(open_dialog(*kit)->msg_question, g.TXT_LOADING) << "words behind the loading dialog";
  ASSERT_TRUE(run_until(*kit, [&] { return g.loading == 0; }));
  EXPECT_EQ(g.dictionary.size(), norsk_playable_words);
  EXPECT_FALSE(in_area(*kit, no_archive));
  EXPECT_FALSE(in_area(*kit, no_text));
}

// A copy without the archive and without a host to fetch it from says so in
// the player's language and starts no request.
TEST_F(LanguageScreen, WithoutTheArchiveOrAHostNorwegianIsNotInstalled) {
  use_host("");
  for (const char* texts : {"en-GB", "no-NB"}) {
    SCOPED_TRACE(texts);
    auto kit = open_screen(false);
    Game& g = kit->game();
    // Changes the texts only. The language field stays 0, so the message can be checked in
    // Norwegian while the game still plays with English words.
    update_language(g, texts);
    kit->step();
    EXPECT_EQ(row_with(*kit, "spr_download_60x60"), -1) << "nothing is offered for download";
    kit->tap(540, norsk_y);
    EXPECT_EQ(g.language, 0);
    EXPECT_EQ(g.loading, 0);
    EXPECT_EQ(g.downloading, 0);
    EXPECT_EQ(g.plat.web.running(), 0u);
    ASSERT_NE(open_dialog(*kit), nullptr);
    EXPECT_EQ(open_dialog(*kit)->msg_question, g.TXT_NOT_INSTALLED);
    EXPECT_EQ(open_dialog(*kit)->msg_text, g.TXT_DESC_NORWEGIAN_NOT_INSTALLED);
    // The check above compares two fields of the same game and would pass with the wrong language
    // in both. The literal sentences prove that the texts really changed.
    EXPECT_EQ(g.TXT_DESC_NORWEGIAN_NOT_INSTALLED,
              std::string(texts) == "en-GB"
                  ? "Norwegian is not installed with this copy of the game."
                  : "Norsk er ikke installert med denne kopien av spillet.");
    tap_ok(*kit);
    EXPECT_EQ(open_dialog(*kit), nullptr);
    EXPECT_TRUE(no_dictionary_file(*kit));
  }
}

// A damaged archive installed with the game: the error says to install the
// game again (nothing can be downloaded), the language stays and the
// install is not touched.
TEST_F(LanguageScreen, ADamagedInstalledArchiveSaysSoAndStaysEnglish) {
  use_host("");
  // Declared before the kit, which runs on this directory, so it outlives the kit.
  LinkedAssets assets("dict/words-no-NB.zip");
  const std::string installed = assets.dir() + "/dict/words-no-NB.zip";
  // Written before the kit is created, because that kit starts the game at once.
  std::ofstream(installed) << norsk_zip().substr(0, 100000);
  auto kit =
      std::make_unique<Kit>(KitOptions{.first_scene = "room_language", .assets_dir = assets.dir()});
  kit->step(2);
  Game& g = kit->game();
  kit->tap(540, norsk_y);
  EXPECT_EQ(g.language, 0);
  EXPECT_EQ(g.loading, 0);
  ASSERT_NE(open_dialog(*kit), nullptr);
  EXPECT_EQ(open_dialog(*kit)->msg_question, g.TXT_ERROR);
  EXPECT_EQ(open_dialog(*kit)->msg_text, g.TXT_DESC_INSTALLED_DICTIONARY_DAMAGED);
  EXPECT_TRUE(std::filesystem::exists(installed));
  // A broken archive in the data folder is deleted, but this one belongs to the installation. The
  // unchanged size shows that it was neither removed nor rewritten.
  EXPECT_EQ(std::filesystem::file_size(installed), 100000u);
}
}  // namespace
