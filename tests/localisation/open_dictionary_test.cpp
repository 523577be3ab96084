// Opening the dictionary from its archive, and every way that can go wrong.

#include "localisation/open_dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "kit/kit.h"
#include "kit/level_fixture.h"
#include "kit/zip_fixture.h"
#include "persistence/save.h"
#include "platform/files/default_dir.h"
#include "platform/files/folder_lock.h"
#include "wordplay/dictionary.h"
#include "localisation/update_language.h"

namespace {

const std::string norwegian_words = "3\nHUS\nÅR\nØL\n";

class OpenDictionary : public ::testing::Test {
 protected:
  // A copy of the game without the Norwegian archive, as the web edition's,
  // whose archive is downloaded into the file area.
  OpenDictionary() : kit(KitOptions{.norwegian_installed = false, .start = false}) {}
  Game& g() { return kit.game(); }
  std::string area(const std::string& name) { return kit.data_dir() + "/" + name; }
  void norwegian_archive(const std::vector<std::pair<std::string, std::string>>& entries) {
    ASSERT_TRUE(write_test_zip(area("words-no-NB.zip"), entries));
  }
  // Nothing but the archive (if kept) and the folder's lock may be in the
  // file area.
  std::vector<std::string> area_files() {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(kit.data_dir())) {
      std::string name = std::filesystem::relative(e.path(), kit.data_dir()).string();
      if (name != FolderLock::file_name) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  Kit kit;
};

TEST_F(OpenDictionary, ReadsTheShippedEnglishList) {
  open_dictionary(g(), "en-GB");
  EXPECT_GT(g().dictionary.size(), 100000u);
  EXPECT_EQ(search_strings_binary(g().dictionary, "HOUSE"), 1);
  EXPECT_EQ(search_strings_binary(g().dictionary, "HOUSEX"), 0);
  EXPECT_EQ(g().language, 0);
  EXPECT_TRUE(area_files().empty()) << "the extracted text is deleted after reading";
}

TEST_F(OpenDictionary, ReadsADownloadedNorwegianListAndKeepsTheArchive) {
  g().language = 1;
  norwegian_archive({{"words-no-NB.txt", norwegian_words}});
  open_dictionary(g(), "no-NB");
  EXPECT_EQ(g().language, 1);
  ASSERT_EQ(g().dictionary.size(), 3u);
  EXPECT_EQ(search_strings_binary(g().dictionary, "ØL"), 1);
  EXPECT_EQ(search_strings_binary(g().dictionary, "HOUSE"), 0);
  EXPECT_EQ(area_files(), std::vector<std::string>{"words-no-NB.zip"});
}

// Each length's words and signatures, and the memory the list holds.
void expect_same_list(const Dictionary& got, const Dictionary& want, size_t want_bytes) {
  ASSERT_EQ(got.size(), want.size());
  ASSERT_EQ(got.longest(), want.longest());
  for (size_t length = 0; length <= want.longest(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(got.words_of_length(length), want.words_of_length(length));
    const auto a = got.signatures_of_length(length), b = want.signatures_of_length(length);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
  }
  EXPECT_EQ(got.memory_bytes(), want_bytes);
}

TEST_F(OpenDictionary, AListOpenedOverAnotherIsTheListOpenedAfresh) {
  // Words of every length up to the longest a board takes, and a longer
  // list's groups than the English one's in places, so that the memory of
  // the list before is written over, outgrown and given back in turn.
  std::string text = "0\n";
  const char* letters[] = {"Ø", "A", "Å", "E", "K", "S", "T", "R"};
  uint32_t random = 1;
  for (size_t n = 1; n <= longest_playable_word; ++n)
    for (size_t k = 0; k < 900 * n; ++k) {
      for (size_t i = 0; i < n; ++i) {
        random = random * 1103515245 + 12345;
        text += letters[(random >> 16) % 8];
      }
      text += "\n";
    }
  norwegian_archive({{"words-no-NB.txt", text}});
  auto fresh = [&](const std::string& code) {
    g().dictionary.clear();
    g().language = code == "en-GB" ? 0 : 1;
    open_dictionary(g(), code);
    return std::pair(g().dictionary, g().dictionary.memory_bytes());
  };
  const auto [english, english_bytes] = fresh("en-GB");
  const auto [norwegian, norwegian_bytes] = fresh("no-NB");
  ASSERT_EQ(norwegian.size(), 900u * 105) << "the test's own list is read";
  for (const char* code : {"no-NB", "en-GB", "en-GB", "no-NB"}) {
    SCOPED_TRACE(code);
    g().language = std::string(code) == "en-GB" ? 0 : 1;
    open_dictionary(g(), code);
    if (std::string(code) == "en-GB")
      expect_same_list(g().dictionary, english, english_bytes);
    else
      expect_same_list(g().dictionary, norwegian, norwegian_bytes);
  }
}

TEST_F(OpenDictionary, CrlfLineEndingsReadAsPlainWords) {
  g().language = 1;
  norwegian_archive({{"words-no-NB.txt", "2\r\nHUS\r\nØL\r\n"}});
  open_dictionary(g(), "no-NB");
  EXPECT_EQ(search_strings_binary(g().dictionary, "HUS"), 1);
  EXPECT_EQ(search_strings_binary(g().dictionary, "ØL"), 1);
}

TEST_F(OpenDictionary, BadNorwegianArchivesFallBackToEnglish) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const std::string zip = area("words-no-NB.zip");
  std::vector<Case> cases = {
      {"missing archive", [] {}},
      {"archive without the text file",
       [&] {
         norwegian_archive({{"other.txt", norwegian_words}});
       }},
      {"entry climbing out of the file area",
       [&] {
         norwegian_archive({{"../words-no-NB.txt", norwegian_words}});
       }},
      {"empty word file",
       [&] {
         norwegian_archive({{"words-no-NB.txt", ""}});
       }},
      {"truncated zip",
       [&] {
         norwegian_archive({{"words-no-NB.txt", norwegian_words}});
         std::filesystem::resize_file(zip, std::filesystem::file_size(zip) / 2);
       }},
      {"not a zip at all", [&] { std::ofstream(zip) << "this is not an archive"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(zip);
    g().dictionary.clear();
    g().language = 1;
    c.make();
    open_dictionary(g(), "no-NB");
    EXPECT_EQ(g().language, 0);
    EXPECT_GT(g().dictionary.size(), 100000u) << "the English words are loaded";
    // A broken archive is deleted so that the download is offered again.
    EXPECT_FALSE(std::filesystem::exists(kit.data_dir() + "/../words-no-NB.txt"));
    auto files = area_files();
    EXPECT_TRUE(files.empty()) << files.size() << " files left, first " << files[0];
  }
}

TEST_F(OpenDictionary, WordsLongerThanTheBoardTakesAreSkippedWithoutCost) {
  // Letters that do not compress, so the archive passes the expansion check
  // the way a hostile download would.
  std::string huge(3'000'000, 'A');
  uint32_t x = 12345;
  for (char& c : huge) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>('A' + (x >> 16) % 26);
  }
  const std::string fourteen = "ABCDEFGHIJKLMN", fifteen = "ABCDEFGHIJKLMNO";
  g().language = 1;
  norwegian_archive(
      {{"words-no-NB.txt", "5\nHUS\n" + fourteen + "\n" + fifteen + "\n" + huge + "\nØL\n"}});
  open_dictionary(g(), "no-NB");
  EXPECT_EQ(g().language, 1);
  const Dictionary& d = g().dictionary;
  EXPECT_EQ(d.size(), 3u);
  EXPECT_EQ(search_strings_binary(d, "HUS"), 1);
  EXPECT_EQ(search_strings_binary(d, "ØL"), 1);
  EXPECT_EQ(search_strings_binary(d, fourteen), 1) << "14 tiles can be selected";
  EXPECT_EQ(search_strings_binary(d, fifteen), 0) << "15 tiles never can";
  EXPECT_EQ(d.longest(), longest_playable_word);
  EXPECT_LT(d.memory_bytes(), 4096u) << "the long line made the list grow";
}

TEST_F(OpenDictionary, FallbackLoadsTheEnglishTexts) {
  g().language = 1;
  update_language(g(), "no-NB");
  std::string norwegian_ok = g().TXT_PLAY_UPPER;
  open_dictionary(g(), "no-NB");
  EXPECT_EQ(g().language, 0);
  EXPECT_NE(g().TXT_PLAY_UPPER, norwegian_ok);
  EXPECT_NE(g().TXT_PLAY_UPPER, "TXT_PLAY_UPPER");
}

// The game as installed ships the Norwegian archive: a broken download in
// the file area is removed and gives way to it.
TEST(InstalledDictionary, ABrokenDownloadGivesWayToTheInstalledArchive) {
  Kit kit(KitOptions{.start = false});
  Game& g = kit.game();
  std::ofstream(kit.data_dir() + "/words-no-NB.zip") << "this is not an archive";
  g.language = 1;
  open_dictionary(g, "no-NB");
  EXPECT_EQ(g.language, 1);
  EXPECT_EQ(search_strings_binary(g.dictionary, "ØL"), 1);
  EXPECT_FALSE(std::filesystem::exists(kit.data_dir() + "/words-no-NB.zip"));
}

// A damaged archive installed with the game is no download: nothing is
// removed, the run plays in English, the save keeps the player's Norwegian,
// and the first screen says so in Norwegian. Repaired, the next start is
// Norwegian again.
TEST(InstalledDictionary, ADamagedInstalledArchivePlaysInEnglishAndKeepsTheChoice) {
  const std::string data = make_temp_dir("glyphfall-damaged-");
  {
    Kit kit(KitOptions{.data_dir = data});
    kit.step();
    kit.game().language = 1;
    secure_save(kit.game());
  }
  Texts norwegian;
  {
    Kit kit(KitOptions{.start = false});
    update_language(kit.game(), "no-NB");
    norwegian = kit.game();
  }
  for (const char* damage : {"this is not an archive", ""}) {
    SCOPED_TRACE(damage);
    LinkedAssets assets("dict/words-no-NB.zip");
    const std::string installed = assets.dir() + "/dict/words-no-NB.zip";
    std::ofstream(installed) << damage;
    Kit kit(KitOptions{.data_dir = data, .assets_dir = assets.dir()});
    kit.step();
    Game& g = kit.game();
    EXPECT_EQ(g.language, 0);
    EXPECT_EQ(g.TXT_PLAY_UPPER, "PLAY") << "the run plays in English";
    EXPECT_EQ(search_strings_binary(g.dictionary, "HOUSE"), 1);
    EXPECT_TRUE(std::filesystem::exists(installed)) << "the install is left as it is";
    ASSERT_NE(open_dialog(kit), nullptr);
    EXPECT_EQ(open_dialog(kit)->msg_question, norwegian.TXT_ERROR);
    EXPECT_EQ(open_dialog(kit)->msg_text, norwegian.TXT_DESC_INSTALLED_DICTIONARY_DAMAGED);
    EXPECT_NE(norwegian.TXT_DESC_INSTALLED_DICTIONARY_DAMAGED,
              g.TXT_DESC_INSTALLED_DICTIONARY_DAMAGED);
    // Saving in English keeps the Norwegian choice.
    secure_save(g);
  }
  Kit repaired(KitOptions{.data_dir = data});
  repaired.step();
  EXPECT_EQ(repaired.game().language, 1);
  EXPECT_EQ(search_strings_binary(repaired.game().dictionary, "ØL"), 1);
  EXPECT_EQ(open_dialog(repaired), nullptr);
  remove_tree(data);
}

}  // namespace
