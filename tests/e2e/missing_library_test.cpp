// The sound, web and network monitor's libraries are opened at their first
// use, not at the program's start: with one of them missing (its file hidden under an empty
// one in a mount namespace of the run's own) the game still starts and
// plays, says once which library it could not load, and does without it:
// no sound, or a date check that falls back to the device's date.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/save_fixture.h"
#include "platform/files/file_area.h"

namespace {

bool namespaces_allowed() { return std::system("unshare -rm true >/dev/null 2>&1") == 0; }

struct Ended {
  int status = -1;
  std::string err;
};

// Runs the game with `arguments`, the library file `hidden` (if any) read as
// an empty file.
Ended run_hiding(const TempDir& dir, const std::string& hidden, const std::string& arguments) {
  // The time host is a closed port here: the check's request fails either way.
  // A window's run goes without the sanitizer build's leak checker, as the
  // other window tests do: the GL libraries keep their allocations to the end.
  const bool window = arguments.find("--headless") == std::string::npos;
  std::string game = std::string("env ") +
                     (window ? "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 " : "") +
                     "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                     "GLYPHFALL_TIME_HOST=http://127.0.0.1:9 " +
                     std::string(GLYPHFALL_BINARY) + " " + arguments;
  std::string hide = hidden.empty() ? ""
                                    : "mount --bind /dev/null " +
                                          std::filesystem::canonical(hidden).string() + " && ";
  std::string cmd =
      "unshare -rm sh -c '" + hide + "exec " + game + "' >/dev/null 2>" + dir.file("err");
  int status = std::system(cmd.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          read_whole_file(dir.file("err")).value_or("")};
}

TEST(MissingLibrary, TheGamePlaysOnWithoutItAndSaysWhichOneItCouldNotLoad) {
  if (!namespaces_allowed()) GTEST_SKIP() << "this machine refuses unshare -rm";
  const std::string journey = std::string(GLYPHFALL_SOURCE_DIR) + "/tests/e2e/data/journey.script";
  struct Case {
    const char* what;
    std::string hidden;
    std::string arguments;  // --data-dir and --dump-state follow
    std::string said;       // on stderr when hidden, never otherwise
    const char* scene;
  };
  const std::string mixer = GLYPHFALL_MIXER_SONAME, curl = GLYPHFALL_CURL_SONAME,
                    gio = GLYPHFALL_GIO_SONAME;
  for (const Case& c : {
           // A window's run opens the sound device after its first frame.
           Case{"the sound library", GLYPHFALL_MIXER_SONAME_FILE, "--frames 5",
                "no sound (cannot load " + mixer + ": ", "room_menu"},
           // The journey's first level, once finished, asks the time host for the date.
           Case{"the web library", GLYPHFALL_CURL_SONAME_FILE,
                "--headless --seed 7 --frames 1000 --script " + journey,
                "refused: cannot load " + curl + ": ", "room_select"},
           // The network monitor's watch starts with the game; without it the
           // machine counts as online.
           Case{"the network monitor's library", GLYPHFALL_GIO_SONAME_FILE, "--headless --frames 5",
                "cannot tell whether the network is up (cannot load " + gio + ": ", "room_menu"},
       }) {
    for (bool hide : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (hide ? " hidden" : " there"));
      TempDir dir;
      Ended end = run_hiding(dir, hide ? c.hidden : "",
                             c.arguments + " --data-dir " + dir.file("data") + " --dump-state " +
                                 dir.file("state.json"));
      ASSERT_EQ(end.status, 0) << end.err;
      EXPECT_EQ(end.err.find(c.said) != std::string::npos, hide) << end.err;
      auto text = read_whole_file(dir.file("state.json"));
      ASSERT_TRUE(text);
      nlohmann::json state = nlohmann::json::parse(*text);
      EXPECT_EQ(state["scene"], c.scene);
      if (std::string(c.scene) == "room_select") {
        EXPECT_GE(state["globals"]["level_cleared"][1].get<int>(), 1) << "the journey finished";
      }
    }
  }
}

}  // namespace
