// The real window on an X server of its own (Xvfb), with no window manager
// and with one (openbox): F11 fills the screen and gives the window back, a
// click lands where the drawing shows the button, the first window fits the
// screen, and window.ini never keeps the screen's size as the window's.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/files/default_dir.h"
#include "platform/files/file_area.h"
#include "platform/host/window_settings.h"

namespace {

constexpr int screen_w = 1280, screen_h = 1024;

std::string output_of(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}

bool poll_until(const std::function<bool()>& done, int seconds = 8) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

pid_t spawn(const std::string& display, const std::vector<std::string>& args) {
  pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    // A sanitized game on a real X display: the system's D-Bus and GL
    // libraries keep allocations to the end, which the leak checker would
    // report as the game's exit status. The game's own leaks are checked by
    // the runs on SDL's dummy driver.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    if (FILE* null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), 1);
      dup2(fileno(null), 2);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// An X server on a display number it chooses itself, optionally with a
// window manager that answers full-screen requests.
class XDisplay {
 public:
  explicit XDisplay(bool window_manager) {
    int fds[2];
    if (pipe(fds) != 0) return;
    server_ = fork();
    if (server_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return;
    name_ = ":" + number;
    if (window_manager) {
      wm_ = spawn(name_, {"openbox"});
      poll_until([&] {
        return x("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
      });
    }
  }
  ~XDisplay() {
    stop(wm_);
    stop(server_);
  }
  bool ok() const { return !name_.empty(); }
  const std::string& name() const { return name_; }
  std::string x(const std::string& cmd, int seconds = 10) const {
    return output_of("DISPLAY=" + name_ + " timeout " + std::to_string(seconds) + " " + cmd +
                     " 2>/dev/null");
  }

 private:
  pid_t server_ = -1, wm_ = -1;
  std::string name_;
};

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

Geometry geometry(const XDisplay& d, const std::string& window) {
  std::map<std::string, int> v;
  std::string text = d.x("xdotool getwindowgeometry --shell " + window);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at), eq = text.find('=', at);
    if (end == std::string::npos) end = text.size();
    if (eq < end)
      v[text.substr(at, eq - at)] = std::atoi(text.substr(eq + 1, end - eq - 1).c_str());
    at = end + 1;
  }
  return {v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]};
}

// The game in its window on `d` until stop(); its window's id.
struct WindowedGame {
  pid_t pid = -1;
  std::string window;
  WindowedGame(const XDisplay& d, const std::string& dir, const std::string& edition) {
    pid = spawn(d.name(), {GLYPHFALL_BINARY, "--frames", "100000", "--data-dir", dir + "/data",
                           "--dump-state", dir + "/state.json", "--edition", edition});
    // A loaded machine or the sanitizer build can take a while to open it.
    window = d.x("xdotool search --sync --name '^Glyphfall$'", 60);
    if (auto nl = window.find('\n'); nl != std::string::npos) window.resize(nl);
  }
  // SIGTERM is the window's quit: the game ends normally and writes its files.
  int finish() {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

bool tools_present() {
  for (const char* tool : {"Xvfb", "xdotool", "xprop", "openbox"})
    if (output_of(std::string("command -v ") + tool).empty()) return false;
  return true;
}

TEST(WindowFullScreen, F11FillsTheScreenClicksFollowTheDrawingAndTheWindowComesBack) {
  if (!tools_present())
    GTEST_SKIP() << "needs Xvfb, xdotool, xprop and openbox (scripts/install-deps)";
  for (bool window_manager : {false, true}) {
    SCOPED_TRACE(window_manager ? "with openbox" : "with no window manager");
    XDisplay d(window_manager);
    ASSERT_TRUE(d.ok());
    std::string dir = make_temp_dir("glyphfall-fullscreen-");
    WindowedGame game(d, dir, "noads");
    ASSERT_FALSE(game.window.empty()) << "the window opened";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Geometry first = geometry(d, game.window);
    d.x("xdotool key --window " + game.window + " F11");
    EXPECT_TRUE(poll_until([&] {
      Geometry g = geometry(d, game.window);
      return g.width == screen_w && g.height == screen_h;
    })) << "full screen: "
        << geometry(d, game.window).width << "x" << geometry(d, game.window).height;
    // The main menu's Play button, where the full-screen drawing shows it.
    const double scale = std::min(screen_w / 1080.0, screen_h / 1920.0);
    const int px = static_cast<int>((screen_w - 1080 * scale) / 2 + 540 * scale);
    const int py = static_cast<int>(780 * scale);
    d.x("xdotool mousemove --sync " + std::to_string(px) + " " + std::to_string(py) + " click 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    d.x("xdotool key --window " + game.window + " F11");
    EXPECT_TRUE(poll_until([&] {
      Geometry g = geometry(d, game.window);
      return g.width == first.width && g.height == first.height;
    })) << "the window came back at "
        << first.width << "x" << first.height;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(game.finish(), 0);
    auto state = read_whole_file(dir + "/state.json");
    ASSERT_TRUE(state);
    EXPECT_EQ(nlohmann::json::parse(*state)["scene"], "room_mode") << "the click reached Play";
    auto kept = read_whole_file(dir + "/data/" + window_settings_file);
    ASSERT_TRUE(kept);
    auto p = parse_window_settings(*kept);
    ASSERT_TRUE(p) << *kept;
    EXPECT_EQ(p->width, first.width) << *kept;
    EXPECT_EQ(p->height, first.height) << *kept;
    EXPECT_FALSE(p->fullscreen);
    remove_tree(dir);
  }
}

TEST(WindowFullScreen, TheFirstWindowFitsTheScreenInTheScenesShape) {
  if (!tools_present())
    GTEST_SKIP() << "needs Xvfb, xdotool, xprop and openbox (scripts/install-deps)";
  XDisplay d(true);
  ASSERT_TRUE(d.ok());
  for (auto [edition, shown_h] : {std::pair{"noads", 1920}, std::pair{"ads", 2070}}) {
    SCOPED_TRACE(edition);
    std::string dir = make_temp_dir("glyphfall-first-window-");
    WindowedGame game(d, dir, edition);
    ASSERT_FALSE(game.window.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(game.finish(), 0);
    auto p =
        parse_window_settings(read_whole_file(dir + "/data/" + window_settings_file).value_or(""));
    ASSERT_TRUE(p);
    // window.ini holds the inside of the frame; the title bar sits above it.
    EXPECT_GE(p->y, 20) << "room for the title bar";
    EXPECT_LE(p->y + p->height, screen_h) << "the bottom is on the screen";
    EXPECT_NEAR(static_cast<double>(p->height) / p->width, shown_h / 1080.0, 0.01);
    remove_tree(dir);
  }
}

}  // namespace
