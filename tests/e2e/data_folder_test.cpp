// The real binary on data folders that fight back: full, read-only, holding
// an archive this run cannot read, or already in use by another run.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"
#include "platform/files/file_area.h"
#include "platform/files/folder_lock.h"
#include "platform/files/secure_file.h"
#include "persistence/save_notice.h"
#include "wordplay/dictionary.h"

namespace {
namespace fs = std::filesystem;

const std::string norsk_zip = GLYPHFALL_SOURCE_DIR "/assets/dict/words-no-NB.zip";
// The words of at most 14 letters, all a board can spell.
constexpr int english_words = 112164, norsk_words = 618807;

int run_shell(const std::string& cmd) {
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the binary headless for a few frames on `data`, with the state dump
// and stderr in `out`. With `before`, it runs in its own user and mount
// namespace after that set-up, and the folder's listing lands in `out` too.
int run_game(const std::string& data, const TempDir& out, const std::string& before = "") {
  std::string game = std::string(GLYPHFALL_BINARY) + " --headless --frames 3 --data-dir " + data +
                     " --dump-state " + out.file("dump.json") + " 2>" + out.file("err");
  if (before.empty()) return run_shell(game);
  return run_shell("unshare -rm sh -c '" + before + " || exit 99; " + game + "; rc=$?; ls " + data +
                   " >" + out.file("ls") + "; exit $rc'");
}

bool namespaces_work() { return run_shell("unshare -rm true 2>/dev/null") == 0; }

std::string text_of(const std::string& path) { return read_whole_file(path).value_or(""); }

// The number a field of the dump holds, or "(none)".
std::string dumped(const TempDir& out, const std::string& field) {
  std::string dump = text_of(out.file("dump.json"));
  size_t at = dump.find("\"" + field + "\": ");
  if (at == std::string::npos) return "(none)";
  at += field.size() + 4;
  return dump.substr(at, dump.find_first_of(",\n}", at) - at);
}

// A save that chose `language`, and the Norwegian archive beside it.
void prepare_folder(const std::string& dir, int language) {
  {
    Kit kit(KitOptions{.data_dir = dir, .start = false});
    secure_load(kit.game());
    kit.game().language = language;
    secure_save(kit.game());
  }
  if (language == 1) fs::copy_file(norsk_zip, dir + "/words-no-NB.zip");
}

// The dictionary is read from its archive in memory: a data folder that
// cannot take one more byte still plays, in the saved language.
TEST(DataFolderE2E, AFullOrReadOnlyFolderStillHasItsDictionary) {
  if (!namespaces_work()) GTEST_SKIP() << "no user namespaces here";
  struct Case {
    const char* what;
    int language;
    bool read_only;  // else a tmpfs with little room left
    int words;
  };
  for (Case c : {Case{"English, full", 0, false, english_words},
                 Case{"Norwegian, full", 1, false, norsk_words},
                 Case{"English, read-only", 0, true, english_words},
                 Case{"Norwegian, read-only", 1, true, norsk_words}}) {
    SCOPED_TRACE(c.what);
    TempDir source, out;
    prepare_folder(source.path(), c.language);
    std::string before;
    if (c.read_only) {
      before = "mount --bind " + source.path() + " " + source.path() +
               " && mount -o remount,bind,ro " + source.path();
    } else {
      uintmax_t bytes = 0;
      for (const auto& e : fs::directory_iterator(source.path())) bytes += e.file_size();
      // Room for the files and 200 KB, far less than either word list.
      before = "mount -t tmpfs -o size=" + std::to_string(bytes / 1024 + 200) + "k tmpfs " +
               out.file("mnt") + " && cp -a " + source.path() + "/. " + out.file("mnt");
      fs::create_directory(out.file("mnt"));
    }
    std::string data = c.read_only ? source.path() : out.file("mnt");
    EXPECT_EQ(run_game(data, out, before), 0) << text_of(out.file("err"));
    EXPECT_EQ(dumped(out, "dictionary_size"), std::to_string(c.words)) << text_of(out.file("err"));
    EXPECT_EQ(dumped(out, "language"), std::to_string(c.language));
    EXPECT_EQ(text_of(out.file("err")).find("dictionary"), std::string::npos)
        << text_of(out.file("err"));
    std::string listing = text_of(out.file("ls"));
    EXPECT_EQ(listing.find(".txt"), std::string::npos) << "nothing is extracted: " << listing;
    if (c.language == 1) {
      EXPECT_NE(listing.find("words-no-NB.zip"), std::string::npos) << "the archive stays";
    }
  }
}

// An archive that passed its check but cannot be read this run (here: owned
// by nobody this run may act for, and mode 000) is kept, and so is the
// player's language: this run plays in English, the next tries again.
TEST(DataFolderE2E, AnUnreadableArchiveIsKeptAndTheLanguageStaysSaved) {
  if (!namespaces_work() || ::geteuid() != 0) GTEST_SKIP() << "needs root and user namespaces";
  TempDir dir, out;
  prepare_folder(dir.path(), 1);
  const std::string zip = dir.file("words-no-NB.zip");
  ASSERT_EQ(::chown(zip.c_str(), 54321, 54321), 0);
  ASSERT_EQ(::chmod(zip.c_str(), 0), 0);

  ASSERT_EQ(run_shell("unshare -r " + std::string(GLYPHFALL_BINARY) +
                      " --headless --frames 3 --data-dir " + dir.path() + " --dump-state " +
                      out.file("dump.json") + " 2>" + out.file("err")),
            0);
  EXPECT_EQ(dumped(out, "language"), "0") << "this run plays in English";
  EXPECT_EQ(dumped(out, "kept_language"), "1");
  EXPECT_EQ(dumped(out, "dictionary_size"), std::to_string(english_words));
  std::string err = text_of(out.file("err"));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;
  EXPECT_NE(err.find("cannot read " + zip), std::string::npos) << err;
  ASSERT_TRUE(fs::exists(zip)) << "the archive is kept";

  // Readable again, the next start is Norwegian: the run saved the language.
  ASSERT_EQ(::chown(zip.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(zip.c_str(), 0600), 0);
  Kit kit(KitOptions{.data_dir = dir.path()});
  kit.step();
  EXPECT_EQ(kit.game().language, 1);
  EXPECT_EQ(search_strings_binary(kit.game().dictionary, "ØL"), 1);
}

// Running short of memory while the archive is read says nothing about the
// archive: at every limit the run keeps the archive and the saved language,
// never calling it damaged.
// Where the memory runs out moves from run to run, so a span of limits is
// tried, from barely enough to start up to enough to read it all.
TEST(DataFolderE2E, AnArchiveReadShortOfMemoryIsKeptNotCalledDamaged) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a memory limit and the address sanitizer do not mix";
#endif
  TempDir dir, out;
  prepare_folder(dir.path(), 1);
  const std::string zip = dir.file("words-no-NB.zip");
  const std::string archive = text_of(zip);
  for (int megabytes = 80; megabytes <= 290; megabytes += 10) {
    SCOPED_TRACE("ulimit -v " + std::to_string(megabytes) + " MB");
    // How the run ends is not asserted: near the limit GLib may stop the
    // process when it cannot make a thread, which no code of ours sees.
    std::system(("ulimit -v " + std::to_string(megabytes * 1024) + "; " + GLYPHFALL_BINARY +
                 " --headless --frames 3 --data-dir " + dir.path() + " 2>" + out.file("err"))
                    .c_str());
    std::string err = text_of(out.file("err"));
    EXPECT_EQ(err.find("damaged"), std::string::npos) << err;
    ASSERT_EQ(text_of(zip), archive) << "the archive is kept as it was: " << err;
  }
  Kit kit(KitOptions{.data_dir = dir.path()});
  kit.step();
  EXPECT_EQ(kit.game().language, 1) << "the saved language stays";
  EXPECT_EQ(search_strings_binary(kit.game().dictionary, "ØL"), 1);
}

// A second run on a folder in use says so in one line, exits with 3 and
// writes nothing; a finished run lets the next one in.
TEST(DataFolderE2E, ASecondRunOnAFolderInUseLeavesAtOnce) {
  TempDir out;
  auto expect_refused = [&](const TempDir& dir) {
    fs::remove(out.file("dump.json"));
    std::string save_before = text_of(dir.file("save.dat"));
    EXPECT_EQ(run_game(dir.path(), out), 3);
    EXPECT_EQ(text_of(out.file("err")),
              "glyphfall: already running with the data folder " + dir.path() + "\n");
    EXPECT_FALSE(fs::exists(out.file("dump.json"))) << "the run did not start";
    EXPECT_EQ(text_of(dir.file("save.dat")), save_before) << "no save written";
  };
  {
    SCOPED_TRACE("a game holds the folder");
    TempDir dir;
    {
      Kit holder(KitOptions{.data_dir = dir.path()});
      holder.step();
      ASSERT_TRUE(fs::exists(dir.file("save.dat")));
      expect_refused(dir);
      // A restart on the same folder ends the first game and takes the lock anew.
      holder.restart();
      holder.step();
      EXPECT_FALSE(holder.game().data_folder_busy());
      expect_refused(dir);
    }
    EXPECT_EQ(run_game(dir.path(), out), 0) << text_of(out.file("err"));
    EXPECT_EQ(dumped(out, "dictionary_size"), std::to_string(english_words));
  }
  {
    SCOPED_TRACE("another process holds the lock file");
    TempDir dir;
    int fd = ::open(dir.file(FolderLock::file_name).c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    expect_refused(dir);
    EXPECT_FALSE(fs::exists(dir.file("save.dat"))) << "the refused run made no save";
    ::close(fd);
    EXPECT_EQ(run_game(dir.path(), out), 0) << text_of(out.file("err"));
    EXPECT_TRUE(fs::exists(dir.file("save.dat")));
  }
}

// What a killed write left behind (a download's words-no-NB.zip.tmp, a
// save's save.dat.tmp, a link planted under such a name) goes when the next
// run takes the folder; the player's other files, and a temporary's target
// outside, stay.
TEST(DataFolderE2E, StaleTemporariesAreRemovedAtStartUp) {
  TempDir dir, out, elsewhere;
  prepare_folder(dir.path(), 0);
  for (const char* name : {"words-no-NB.zip.tmp", "save.dat.tmp", "window.ini.tmp"})
    ASSERT_TRUE(FileArea(dir.path()).write(name, "cut short", nullptr));
  ASSERT_TRUE(FileArea(elsewhere.path()).write("target", "a stranger's file", nullptr));
  fs::create_symlink(elsewhere.file("target"), dir.file("save.key.tmp"));
  ASSERT_TRUE(FileArea(dir.path()).write("notes.tmp.txt", "mine", nullptr));
  fs::create_directory(dir.file("folder.tmp"));
  ASSERT_EQ(run_game(dir.path(), out), 0) << text_of(out.file("err"));
  for (const char* name : {"words-no-NB.zip.tmp", "save.dat.tmp", "window.ini.tmp", "save.key.tmp"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file(name)))) << name;
  EXPECT_EQ(text_of(elsewhere.file("target")), "a stranger's file");
  EXPECT_EQ(text_of(dir.file("notes.tmp.txt")), "mine");
  EXPECT_TRUE(fs::is_directory(dir.file("folder.tmp")));
  EXPECT_EQ(dumped(out, "dictionary_size"), std::to_string(english_words));
}

// Makes `path` a file the game's next run may not open, as another user's
// file is. Root may open anything, so when the tests run as root the file
// goes to a user unknown here and the game runs in a user namespace (the
// returned set-up for run_game), where root's rights do not reach a file of
// an unmapped owner; otherwise the file is made mode 000.
std::string deny_to_the_game(const std::string& path) {
  if (::geteuid() == 0) {
    EXPECT_EQ(::chown(path.c_str(), 12345, 12345), 0);
    EXPECT_EQ(::chmod(path.c_str(), 0600), 0);
    return "true";
  }
  EXPECT_EQ(::chmod(path.c_str(), 0), 0);
  return "";
}

// A lock file this run cannot open (another user's, as a run under sudo
// leaves it) or a link in its place could let two runs play one folder: the
// run is refused, exit 3, with the file and its owner named, and nothing is
// written.
TEST(DataFolderE2E, ALockFileThisRunCannotTakeRefusesTheRun) {
  if (!namespaces_work()) GTEST_SKIP() << "no user namespaces here";
  for (bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link in its place" : "another user's lock file");
    TempDir dir, out, elsewhere;
    prepare_folder(dir.path(), 0);
    const std::string lock = dir.file(FolderLock::file_name);
    fs::remove(lock);
    std::string setup;
    if (link) {
      ASSERT_TRUE(FileArea(elsewhere.path()).write("target", "", nullptr));
      fs::create_symlink(elsewhere.file("target"), lock);
    } else {
      ASSERT_TRUE(FileArea(dir.path()).write(FolderLock::file_name, "", nullptr));
      setup = deny_to_the_game(lock);
    }
    const std::string save_before = text_of(dir.file("save.dat"));
    EXPECT_EQ(run_game(dir.path(), out, setup), 3);
    std::string err = text_of(out.file("err"));
    EXPECT_NE(err.find("cannot take the lock " + lock), std::string::npos) << err;
    EXPECT_NE(err.find("owner "), std::string::npos) << err;
    EXPECT_NE(err.find(link ? "a symbolic link" : "Permission denied"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(out.file("dump.json"))) << "the run did not start";
    EXPECT_EQ(text_of(dir.file("save.dat")), save_before);
  }
}

// save.dat or save.key that this user may not open is not damage: nothing
// is moved aside and no key is made; the run plays without saving, says so
// on standard error (file, owner, mode) and in the game; the owner's next
// run has the progress.
TEST(DataFolderE2E, SaveFilesThisUserMayNotOpenAreLeftAlone) {
  if (!namespaces_work()) GTEST_SKIP() << "no user namespaces here";
  for (const char* denied : {"save.dat", "save.key"}) {
    SCOPED_TRACE(denied);
    TempDir dir, out;
    {
      Kit kit(KitOptions{.data_dir = dir.path(), .start = false});
      secure_load(kit.game());
      kit.game().cash = 4321;
      secure_save(kit.game());
    }
    const std::string save_before = text_of(dir.file("save.dat"));
    const std::string key_before = text_of(dir.file("save.key"));
    struct stat owner {};
    ASSERT_EQ(::stat(dir.file(denied).c_str(), &owner), 0);
    std::string setup = deny_to_the_game(dir.file(denied));
    EXPECT_EQ(run_game(dir.path(), out, setup), 0);
    std::string err = text_of(out.file("err"));
    EXPECT_NE(err.find(std::string(denied) + " cannot be opened by this user (permission denied"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("mode 0"), std::string::npos) << err;
    EXPECT_NE(err.find("plays without saving"), std::string::npos) << err;
    std::string dump = text_of(out.file("dump.json"));
    EXPECT_NE(dump.find("\"notice\": 2"), std::string::npos) << "the notice in the game";
    for (const auto& e : fs::directory_iterator(dir.path()))
      EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos)
          << e.path() << " was moved aside";
    // The owner's run: the files are theirs again, and the progress is there.
    ASSERT_EQ(::chown(dir.file(denied).c_str(), owner.st_uid, owner.st_gid), 0);
    ASSERT_EQ(::chmod(dir.file(denied).c_str(), 0600), 0);
    EXPECT_EQ(text_of(dir.file("save.dat")), save_before);
    EXPECT_EQ(text_of(dir.file("save.key")), key_before);
    EXPECT_EQ(run_game(dir.path(), out), 0);
    EXPECT_EQ(dumped(out, "cash"), "4321");
  }
}

// Runs `body` in a child process with a user and mount namespace of its own,
// where it may mount, and its standard error in `err`. The child's findings
// (one line each, empty when all held) come back as the result.
std::string in_own_namespace(const std::function<std::string()>& body, const std::string& err) {
  const std::string report = err + ".report";
  uid_t uid = ::getuid();
  gid_t gid = ::getgid();
  pid_t pid = ::fork();
  if (pid == 0) {
    auto put = [](const char* path, const std::string& text) { std::ofstream(path) << text; };
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(99);
    put("/proc/self/setgroups", "deny");
    put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
    put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(98);
    if (!std::freopen(err.c_str(), "w", stderr)) ::_exit(97);
    put(report.c_str(), body());
    std::fflush(stderr);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the child ended with status " + std::to_string(status);
  return text_of(report);
}

// The data folder fills up while the game plays: the save that finds no room
// leaves the last save.dat whole and loadable, the game plays on and says so
// once however many saves fail, and the first save after room is made again
// keeps the progress.
TEST(DataFolderE2E, AFullDiskKeepsTheLastSaveAndSavesAgainWhenThereIsRoom) {
  if (!namespaces_work()) GTEST_SKIP() << "no user namespaces here";
  TempDir out;
  const std::string mnt = out.file("mnt");
  fs::create_directory(mnt);
  std::string findings = in_own_namespace(
      [&] {
        std::string found;
        auto expect = [&](bool ok, const std::string& what) {
          if (!ok) found += what + "\n";
        };
        if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=512k") != 0)
          return std::string("no tmpfs\n");
        Kit kit(KitOptions{.first_scene = "room_menu", .data_dir = mnt, .tutorials_seen = true});
        kit.step();
        Game& g = kit.game();
        g.cash = 1234;
        secure_save(g);
        const std::string save = mnt + "/" + save_file_name;
        const std::string before = text_of(save);
        {
          // Fill what room is left.
          std::ofstream filler(mnt + "/filler", std::ios::binary);
          std::string block(4096, 'x');
          while (filler.write(block.data(), block.size())) filler.flush();
        }
        for (int i = 0; i < 5; ++i) {
          g.cash = 5000 + i;
          secure_save(g);
          kit.step(10);
        }
        expect(text_of(save) == before, "save.dat changed while the disk was full");
        KeyValueMap kept;
        std::string why;
        expect(read_secure_map(g.plat.files, save_file_name, &kept, &why) == SecureRead::ok &&
                   kept.find_number("Cash") && *kept.find_number("Cash") == 1234,
               "the last save.dat does not load: " + why);
        expect(g.rt.scene() == "room_menu" && !g.rt.ended(), "the game stopped");
        auto notices = [&](SaveNotice which) {
          int n = 0;
          for (auto* t : kit.all<obj_save_notice>()) n += t->notice == which;
          return n;
        };
        expect(notices(SaveNotice::failing) == 1, "not one notice in the game that saving fails: " +
                                                      std::to_string(notices(SaveNotice::failing)));
        expect(notices(SaveNotice::working_again) == 0, "a notice that saving works again");

        fs::remove(mnt + "/filler");
        g.cash = 6000;
        secure_save(g);
        KeyValueMap saved;
        expect(read_secure_map(g.plat.files, save_file_name, &saved, &why) == SecureRead::ok &&
                   saved.find_number("Cash") && *saved.find_number("Cash") == 6000,
               "no save once there was room again: " + why);
        expect(notices(SaveNotice::working_again) == 1,
               "not one notice in the game that saving works again");
        return found;
      },
      out.file("err"));
  EXPECT_EQ(findings, "");
  std::string err = text_of(out.file("err"));
  EXPECT_EQ(count_of(err, "progress not saved"), 1u) << "said once: " << err;
  EXPECT_EQ(count_of(err, "progress saved again"), 1u) << err;
}

// A read-only data folder, with a save in it or empty as on a first start:
// the real game plays a whole journey through it, says once that progress
// will not be kept, and leaves the folder as it was.
TEST(DataFolderE2E, AReadOnlyFolderPlaysAndSaysOnceThatProgressIsNotKept) {
  if (!namespaces_work()) GTEST_SKIP() << "no user namespaces here";
  const std::string script = GLYPHFALL_SOURCE_DIR "/tests/e2e/data/journey.script";
  for (bool with_save : {true, false}) {
    SCOPED_TRACE(with_save ? "a saved game" : "an empty folder");
    TempDir dir, out;
    if (with_save) prepare_folder(dir.path(), 0);
    const std::string save_before = text_of(dir.file("save.dat"));
    std::string game = std::string(GLYPHFALL_BINARY) + " --headless --frames 1000 --script " +
                       script + " --data-dir " + dir.path() + " 2>" + out.file("err");
    int rc = run_shell("unshare -rm sh -c 'mount --bind " + dir.path() + " " + dir.path() +
                       " && mount -o remount,bind,ro " + dir.path() + " || exit 99; " + game + "'");
    std::string err = text_of(out.file("err"));
    EXPECT_EQ(rc, 0) << err;
    EXPECT_EQ(count_of(err, "progress will not be kept"), 1u) << err;
    EXPECT_EQ(count_of(err, "progress not saved"), 1u) << err;
    EXPECT_EQ(text_of(dir.file("save.dat")), save_before);
  }
}

// Every call of the run (and its threads) that makes, writes, renames or
// removes a file, with its path and result: "CALL PATH = RESULT" lines.
std::vector<std::string> writing_calls(const std::string& trace) {
  std::vector<std::string> calls;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    bool opens = line.find("open") != std::string::npos;
    bool writes = line.find("O_WRONLY") != std::string::npos ||
                  line.find("O_RDWR") != std::string::npos ||
                  line.find("O_CREAT") != std::string::npos;
    if ((opens && !writes) || line.find('"') == std::string::npos) continue;
    calls.push_back(line.substr(line.find(' ') + 1));
  }
  return calls;
}

// With no folder for its files the game writes nowhere: not into "/", not
// into the working folder. It says so on standard error and in the game,
// and plays (a tap on Play leaves the menu). Reached for real: the desktop
// run finds no folder when neither HOME nor XDG_DATA_HOME is set, and a
// run without --data-dir when its temporary folder cannot be made.
TEST(DataFolderE2E, WithoutADataFolderNothingIsWrittenAnywhere) {
  ASSERT_EQ(run_shell("strace -V >/dev/null 2>&1"), 0)
      << "strace is needed (scripts/install-deps installs it)";
  struct Case {
    const char* name;
    const char* env;    // how the run comes to have no folder
    const char* mode;   // the window's run or the headless one
    const char* tried;  // where the run may look for a folder, and fail
  };
  const Case cases[] = {
      // SDL's offscreen window: a desktop run with no display server. Mesa's
      // own shader cache is off: it is the GL library's file, not the game's.
      {"desktop, no HOME", "env -u HOME -u XDG_DATA_HOME MESA_SHADER_CACHE_DISABLE=true", "", ""},
      {"no temporary folder", "env TMPDIR=/proc", "--headless", "/proc/glyphfall-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir out, cwd;
    // A fault here would write into "/": as root the run is nobody's, who
    // may write nowhere but these two folders.
    std::string as_user;
    if (::geteuid() == 0) {
      as_user = "setpriv --reuid 65534 --regid 65534 --clear-groups ";
      fs::permissions(out.path(), fs::perms::all);
      fs::permissions(cwd.path(), fs::perms::all);
    }
    std::ofstream(out.file("play.script")) << "10 tap 540 780\n";
    const std::string dump = out.file("dump.json");
    const int rc = run_shell(
        // The leak checker cannot work under strace's ptrace.
        "cd " + cwd.path() + " && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 " +
        c.env + " " + as_user + "strace -f -o " + out.file("trace") +
        " -e trace=open,openat,openat2,creat,rename,renameat,renameat2,mkdir,mkdirat,unlink,"
        "unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate,chmod,fchmodat,chown,fchownat " +
        GLYPHFALL_BINARY + " " + c.mode + " --frames 40 --script " + out.file("play.script") +
        " --dump-state " + dump + " 2>" + out.file("err") + " >/dev/null");
    EXPECT_EQ(rc, 0) << text_of(out.file("err"));
    std::vector<std::string> calls = writing_calls(out.file("trace"));
    EXPECT_FALSE(calls.empty()) << "the trace holds no call at all";
    for (const std::string& call : calls) {
      bool the_dump = call.find("\"" + dump + "\"") != std::string::npos;
      bool a_failed_try = *c.tried && call.find(c.tried) != std::string::npos &&
                          call.find("= -1 ") != std::string::npos;
      // The sound library may look for its own folder in nobody's home,
      // which is not there: a try that finds no folder writes nothing.
      bool in_no_home = call.find("(\"/nonexistent/") != std::string::npos &&
                        call.find("= -1 ENOENT") != std::string::npos;
      EXPECT_TRUE(the_dump || a_failed_try || in_no_home) << "written outside a folder: " << call;
    }
    EXPECT_TRUE(fs::is_empty(cwd.path())) << "the working folder";
    const std::string err = text_of(out.file("err"));
    EXPECT_EQ(count_of(err, "there is no folder for the game's files; playing without saving"), 1u)
        << err;
    EXPECT_EQ(count_of(err, "glyphfall:"), 1u) << "one line says it all: " << err;
    const std::string state = text_of(dump);
    EXPECT_NE(state.find("\"notice\": " + std::to_string(static_cast<int>(SaveNotice::no_folder))),
              std::string::npos)
        << "the notice in the game";
    EXPECT_EQ(dumped(out, "scene"), "\"room_mode\"") << "Play was not taken";
  }
}

}  // namespace
