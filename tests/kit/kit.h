#pragma once
// The headless game driver: a real game with recording drawing and sound, a
// temporary file area, a fixed seed and a virtual clock. Input goes in at
// scene coordinates and reaches the game on the next step, as in a window.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/audio/recording_audio.h"
#include "platform/gfx/recording_canvas.h"

struct KitOptions {
  uint64_t seed = 1;
  DateTime clock = default_headless_date;
  // Built as a whole value: GCC 12 at -O3 takes the in-place default of a
  // nested aggregate for uninitialised on the unwinding path of every
  // designated initialiser that follows it.
  DeviceInfo device = DeviceInfo();
  std::string first_scene;  // empty: the game's own first scene
  int level = 0;            // with first_scene "room_level": the level to play
  std::string data_dir;     // empty: a fresh temporary folder
  std::string assets_dir;   // empty: the game's own assets
  // False: the game's assets without the Norwegian archive, as a build whose
  // data lacks it (the web edition's, which downloads it).
  bool norwegian_installed = true;
  bool start = true;  // register scenes and enter the first one
  // With a first scene: every tutorial counts as seen from the start, as for
  // a player past them, so none opens over what a test plays.
  bool tutorials_seen = false;
  std::string edition;  // empty: the build's edition
  // 0: the dictionary is read whole at the start; n > 0: n pieces a frame
  // behind the frames, as a window's run reads it (GameConfig).
  int dictionary_pieces_per_frame = 0;
};

// A folder that links every asset of the game's but one file left out (a
// test may put its own in that place); removed with the object.
class LinkedAssets {
 public:
  explicit LinkedAssets(const std::string& left_out);
  ~LinkedAssets();
  LinkedAssets(const LinkedAssets&) = delete;
  LinkedAssets& operator=(const LinkedAssets&) = delete;
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

class Kit {
 public:
  explicit Kit(KitOptions options = {});
  ~Kit();
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  Game& game() { return *game_; }
  Runtime& rt() { return game_->rt; }
  RecordingCanvas& canvas();
  RecordingAudio& audio();
  VirtualClock& clock();
  const std::string& data_dir() const { return data_dir_; }

  // Runs n frames, each updated and drawn.
  void step(int n = 1);
  // Ends this game normally and starts a new process-like game on the same
  // file area.
  void restart();

  void down(double x, double y);
  void move(double x, double y);
  void up(double x, double y);
  // Down, one frame, up, one frame: a tap gesture.
  void tap(double x, double y);
  // Down, `frames` frames held, then up and one more frame.
  void hold(double x, double y, int frames);
  void key_back();
  void key_space();
  // A key (Return, Tab, an arrow...) and typed text, as the window sends them.
  void key(InputKey key, bool shift = false);
  void text(const std::string& utf8);

  template <class T>
  T* find() const {
    return game_->rt.first<T>();
  }
  template <class T>
  std::vector<T*> all() const {
    return game_->rt.all<T>();
  }
  // Taps the first object of kind T where it stands (as tap() does); false
  // when there is none to tap.
  template <class T>
  bool tap_on() {
    T* o = find<T>();
    if (o == nullptr) return false;
    tap(o->x, o->y);
    return true;
  }
  std::string dump() const { return game_->dump(); }
  // The game set to `language` (0 English, 1 Norwegian) with its real word
  // list open, the Norwegian archive held in the data folder as a player
  // who downloaded it holds it. The game's language afterwards tells whether
  // the list opened.
  void open_language(int language);
  static std::string assets_dir();
  // The game's assets without dict/words-no-NB.zip: a folder of links made
  // once per test run.
  static std::string assets_without_norwegian();

 private:
  void make_game();
  KitOptions options_;
  std::string data_dir_;
  bool own_dir_ = false;
  std::unique_ptr<Game> game_;
};

// How often `part` occurs in `text` (a log line, a message).
size_t count_of(const std::string& text, const std::string& part);
