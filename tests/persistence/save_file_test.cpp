// "save.dat" on disk: the first start, the start after a save we cannot
// read, and the save key's sources.

#include "persistence/save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "persistence/save_map.h"
#include "platform/files/secure_file.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

std::string read_file(const std::string& path) { return read_whole_file(path).value_or("<none>"); }

// The saved cash as this folder's key reads it, or -1 when it cannot be read.
double saved_cash(const std::string& dir) {
  SaveMap m;
  std::string error;
  if (read_secure_map(FileArea(dir), save_file_name, &m, &error) != SecureRead::ok) return -1;
  // -2 means the file opened but holds no number under "Cash", which keeps that case apart from
  // the -1 of an unreadable file.
  return map_find_value_default(m, "Cash", -2);
}

// Plays a game on the folder that ends with this much cash saved.
void save_cash(const std::string& dir, int64_t cash) {
  Kit kit(KitOptions{.data_dir = dir});
  // The first step runs the start-up, load included, so the cash has to be set after it or the
  // load would replace it.
  kit.step();
  kit.game().cash = cash;
  secure_save(kit.game());
}

TEST(SaveFile, FirstStartTakesTheLanguageFromTheDevice) {
  struct Case {
    const char* device;
    int want;
  };
  // The codes are matched exactly as written: "nb" gives 1, but "NB" falls to 0 just like "de" and
  // the empty text.
  for (Case c : {Case{"nb", 1}, Case{"nn", 1}, Case{"no", 1}, Case{"de", 0}, Case{"en", 0},
                 Case{"", 0}, Case{"NB", 0}}) {
    // With `start` off the kit does not load by itself, so the folder is still without a save.dat
    // when secure_load is called by hand below.
    Kit kit(KitOptions{.device = DeviceInfo{.language = c.device}, .start = false});
    ASSERT_FALSE(std::filesystem::exists(kit.data_dir() + "/save.dat"));
    secure_load(kit.game());
    EXPECT_EQ(kit.game().language, c.want) << c.device;
    EXPECT_EQ(saved_cash(kit.data_dir()), 0) << "the first start writes save.dat at once";
  }
}

TEST(SaveFile, ASavedLanguageWinsOverTheDevice) {
  TempDir dir;
  {
    // The block ends this kit before the second one opens the same folder; what it leaves behind
    // is a save.dat with language 0.
    Kit kit(KitOptions{.data_dir = dir.path(), .start = false});
    secure_load(kit.game());  // an English device
  }
  Kit kit(
      KitOptions{.device = DeviceInfo{.language = "nb"}, .data_dir = dir.path(), .start = false});
  // Both this value and the "nb" device would give 1, so the 0 expected below can come from
  // nothing but the saved file.
  kit.game().language = 1;
  secure_load(kit.game());
  EXPECT_EQ(kit.game().language, 0);
}

TEST(SaveFile, TheSaveFileAndKeyAreOwnerOnlyAndNoTemporaryIsLeft) {
  TempDir dir;
  save_cash(dir.path(), 10);
  for (const char* name : {"save.dat", "save.key"}) {
    struct stat st {};
    ASSERT_EQ(::stat(dir.file(name).c_str(), &st), 0) << name;
    // The mask drops the file type bits and leaves the permissions: 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("save.dat.tmp")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("save.key.tmp")));
  std::string key = read_file(dir.file("save.key"));
  // The file is the 64 digits of the key and one closing byte, which the substr below cuts off
  // before parsing.
  EXPECT_EQ(key.size(), 65u);
  EXPECT_TRUE(parse_save_key(key.substr(0, 64)).has_value());
}

// A save.dat that this install cannot read: the bytes to put there.
struct BadSave {
  const char* name;
  // `good` is the folder's own intact save and `foreign` one sealed in another folder; a maker
  // uses whichever it needs. The lambdas capture nothing, which is what lets them convert to this
  // plain function pointer.
  std::string (*make)(const std::string& good, const std::string& foreign);
};

const BadSave bad_saves[] = {
    {"one byte flipped in the sealed body",
     [](const std::string& good, const std::string&) {
       std::string s = good;
       // XOR with a nonzero mask is sure to change the byte, whatever it was, and leaves the
       // length as it is.
       s[s.size() / 2] ^= 0x20;
       return s;
     }},
    {"one byte flipped in the nonce",
     [](const std::string& good, const std::string&) {
       std::string s = good;
       s[10] ^= 0x01;
       return s;
     }},
    {"the last byte missing",
     [](const std::string& good, const std::string&) { return good.substr(0, good.size() - 1); }},
    {"cut to half",
     [](const std::string& good, const std::string&) { return good.substr(0, good.size() / 2); }},
    {"cut inside the header",
     [](const std::string& good, const std::string&) { return good.substr(0, 12); }},
    {"empty", [](const std::string&, const std::string&) { return std::string(); }},
    {"sealed with another install's key",
     [](const std::string&, const std::string& foreign) { return foreign; }},
    {"not a save at all",
     [](const std::string&, const std::string&) { return std::string("[Save]\nCash=999999\n"); }},
    {"a later save format",
     [](const std::string& good, const std::string&) {
       std::string s = good;
       s[4] = 2;
       return s;
     }},
};

TEST(SaveFile, AnUnreadableSaveIsKeptAsideAndTheGameStartsFromTheDefaults) {
  TempDir other;
  save_cash(other.path(), 777);
  // The other folder made its own save.key, so this is a well-formed save that the key of the
  // folders below does not open.
  const std::string foreign = read_file(other.file("save.dat"));
  for (const BadSave& bad : bad_saves) {
    SCOPED_TRACE(bad.name);
    TempDir dir;
    save_cash(dir.path(), 500);
    const std::string key_before = read_file(dir.file("save.key"));
    const std::string bytes = bad.make(read_file(dir.file("save.dat")), foreign);
    ASSERT_TRUE(FileArea(dir.path()).write("save.dat", bytes, nullptr));

    // Capturing starts before the kit is built, so that no message of the start-up is missed.
    CaptureStderr();
    Kit kit(KitOptions{.data_dir = dir.path()});
    kit.step();
    std::string log = GetCapturedStderr();

    EXPECT_EQ(kit.game().cash, 0);
    EXPECT_EQ(kit.game().language, 0);
    // The suffix is the kit's virtual clock, which starts at 12:00:00 on 1 January 2026, so the
    // name is the same on every run.
    const std::string kept = "save.dat.unreadable-20260101-120000";
    EXPECT_EQ(read_file(dir.file(kept)), bytes) << "the kept file is the bad one, byte for byte";
    EXPECT_NE(log.find("save.dat could not be read"), std::string::npos) << log;
    EXPECT_NE(log.find("kept it as " + kept), std::string::npos) << log;
    // One newline in the whole log means that both phrases above stand in a single message.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(saved_cash(dir.path()), 0) << "a fresh, readable save took its place";
    EXPECT_EQ(read_file(dir.file("save.key")), key_before) << "the key stays";

    // The next start reads the fresh save and keeps nothing more aside.
    kit.game().cash = 40;
    // There is no secure_save before this, so the restart itself has to carry the 40 over.
    kit.restart();
    kit.step();
    EXPECT_EQ(kit.game().cash, 40);
    // "-2" is the ending a second file kept at the same moment would get.
    EXPECT_FALSE(std::filesystem::exists(dir.file(kept + "-2")));
  }
}

TEST(SaveFile, AnEarlierKeptFileIsNeverOverwritten) {
  TempDir dir;
  save_cash(dir.path(), 500);
  FileArea area(dir.path());
  const std::string base = "save.dat.unreadable-20260101-120000";
  for (const char* junk : {"first", "second", "third"}) {
    // Puts junk over the fresh save that the previous round's start wrote, so each round has
    // something new to keep aside.
    ASSERT_TRUE(area.write("save.dat", junk, nullptr));
    CaptureStderr();
    Kit kit(KitOptions{.data_dir = dir.path()});  // the same virtual moment each time
    kit.step();
    GetCapturedStderr();
  }
  EXPECT_EQ(read_file(dir.file(base)), "first");
  EXPECT_EQ(read_file(dir.file(base + "-2")), "second");
  EXPECT_EQ(read_file(dir.file(base + "-3")), "third");
}

// However many were kept before, the next unreadable save gets a name of its
// own: the names never run out and none is written over.
TEST(SaveFile, TheThousandAndFirstKeptSaveGetsANameOfItsOwn) {
  TempDir dir;
  save_cash(dir.path(), 500);
  FileArea area(dir.path());
  const std::string base = "save.dat.unreadable-20260101-120000";
  // The first kept file has no number and the second ends in "-2", so these thousand take the
  // names up to "-1000" and the next free one is "-1001".
  for (int n = 1; n <= 1000; ++n)
    ASSERT_TRUE(area.write(n == 1 ? base : base + "-" + std::to_string(n),
                           "kept " + std::to_string(n), nullptr));
  ASSERT_TRUE(area.write("save.dat", "the 1001st", nullptr));
  CaptureStderr();
  {
    Kit kit(KitOptions{.data_dir = dir.path()});
    kit.step();
  }
  std::string log = GetCapturedStderr();
  EXPECT_EQ(read_file(dir.file(base + "-1001")), "the 1001st") << log;
  // ASSERT stops at the first kept file that was changed instead of reporting up to a thousand of
  // them.
  for (int n = 1; n <= 1000; ++n)
    ASSERT_EQ(read_file(dir.file(n == 1 ? base : base + "-" + std::to_string(n))),
              "kept " + std::to_string(n));
}

TEST(SaveFile, ADamagedKeyFileIsKeptAsideToo) {
  TempDir dir;
  save_cash(dir.path(), 500);
  // This save is intact, but with its key damaged nothing can open it, so it is expected to be
  // kept aside unchanged beside the key.
  const std::string save_before = read_file(dir.file("save.dat"));
  ASSERT_TRUE(FileArea(dir.path()).write("save.key", "not a key\n", nullptr));
  CaptureStderr();
  Kit kit(KitOptions{.data_dir = dir.path()});
  kit.step();
  std::string log = GetCapturedStderr();
  EXPECT_EQ(kit.game().cash, 0);
  EXPECT_EQ(read_file(dir.file("save.key.unreadable")), "not a key\n");
  EXPECT_EQ(read_file(dir.file("save.dat.unreadable-20260101-120000")), save_before);
  EXPECT_NE(log.find("save.key could not be read"), std::string::npos) << log;
  // Reading 0 rather than -1 shows that the new save and the key now in the folder belong
  // together.
  EXPECT_EQ(saved_cash(dir.path()), 0);
}

TEST(SaveFile, TheKeyFromTheEnvironmentIsUsedAndNothingIsKeptBesideTheSave) {
  TempDir dir;
  const std::string hex(64, 'a');
  {
    ScopedEnv env(save_key_variable, hex);
    save_cash(dir.path(), 321);
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.key")));
    // The check stays inside the block because reading looks the key up again: with no save.key in
    // the folder, the variable is its one source.
    EXPECT_EQ(saved_cash(dir.path()), 321);
  }
  // Sealed with exactly that key.
  KeyValueMap m;
  std::string error;
  // Opens the bytes with the parsed digits directly, past the folder's own key lookup. It is an
  // ASSERT because the next check dereferences what was found in the map.
  ASSERT_TRUE(open_sealed_map(read_file(dir.file("save.dat")), *parse_save_key(hex), &m, &error))
      << error;
  EXPECT_EQ(*m.find_number("Cash"), 321);
  // Without the variable this install has another key: the save is kept
  // aside, not lost.
  {
    // nullopt takes the variable away for this block, so the start has to use a key of the
    // install's own.
    ScopedEnv env(save_key_variable, std::nullopt);
    CaptureStderr();
    Kit kit(KitOptions{.data_dir = dir.path()});
    kit.step();
    GetCapturedStderr();
    EXPECT_EQ(kit.game().cash, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("save.dat.unreadable-20260101-120000")));
  }
}

TEST(SaveFile, AMalformedKeyVariableIsReportedAndTheInstallKeyUsed) {
  TempDir dir;
  // Saved before the variable is set, so it is sealed with the install's key, and the 55 below
  // comes back only if the start falls back to that key.
  save_cash(dir.path(), 55);
  // The first two are too short; the third has the full 64 characters but ends in "g", so a check
  // of the length alone would let it pass.
  for (const char* value :
       {"abc", "zz", "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdeg"}) {
    ScopedEnv env(save_key_variable, value);
    CaptureStderr();
    {
      Kit kit(KitOptions{.data_dir = dir.path()});
      kit.step();
      EXPECT_EQ(kit.game().cash, 55) << value;
    }
    std::string log = GetCapturedStderr();
    EXPECT_NE(log.find("GLYPHFALL_SAVE_KEY is not 64 hexadecimal digits"), std::string::npos)
        << log;
  }
}

// A link planted in the save folder is never written through, nor read: the
// game's files are its own plain files. `real` is the folder's own file moved
// out to be the link's target (none: a stranger's file); `kept` is where the
// link itself ends up (none: removed).
TEST(SaveFile, LinksInTheSaveFolderAreNeitherFollowedNorWrittenThrough) {
  struct Case {
    const char* link;
    const char* real;
    const char* kept;
  };
  // In the "save.key.tmp" case the real key is moved out, so the start has to write a new one, and
  // that is when the planted temporary name matters.
  for (Case c : {Case{"save.dat.tmp", nullptr, nullptr}, Case{"save.key.tmp", "save.key", nullptr},
                 Case{"save.dat", "save.dat", "save.dat.unreadable-20260101-120000"},
                 Case{"save.key", "save.key", "save.key.unreadable"}}) {
    SCOPED_TRACE(c.link);
    TempDir dir, elsewhere;
    save_cash(dir.path(), 500);
    const std::string outside = elsewhere.file("target");
    // Moving the real file out frees its name for the link and makes the target worth reading:
    // followed, it would bring back the 500.
    if (c.real)
      std::filesystem::rename(dir.file(c.real), outside);
    else
      ASSERT_TRUE(FileArea(elsewhere.path()).write("target", "a stranger's file", nullptr));
    const std::string before = read_file(outside);
    std::filesystem::create_symlink(outside, dir.file(c.link));

    CaptureStderr();
    {
      Kit kit(KitOptions{.data_dir = dir.path()});
      kit.step();
      // Without `real` both save.dat and save.key are still in place, so that start may load the
      // 500 and the check does not apply.
      if (c.real) {
        EXPECT_EQ(kit.game().cash, 0) << "nothing is read through the link";
      }
      // A second save after the start-up's own, so the names are written again once the link has
      // been dealt with.
      kit.game().cash = 40;
      secure_save(kit.game());
    }
    GetCapturedStderr();

    // Comparing inside EXPECT_TRUE keeps the raw bytes of the key or save out of a failure's
    // output.
    EXPECT_TRUE(read_file(outside) == before) << "the file the link points to was changed";
    // This holds for a name that is gone as well as for one that is now a plain file, so it fits
    // the temporary names too.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file(c.link)));
    if (c.kept) {
      // is_symlink looks at the name itself and not at its target, so a copy of the target's
      // contents under this name would fail.
      EXPECT_TRUE(std::filesystem::is_symlink(dir.file(c.kept))) << "the link itself is kept";
    }
    EXPECT_EQ(saved_cash(dir.path()), 40) << "a plain save took its place";
  }
}

}  // namespace
