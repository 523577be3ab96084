#pragma once
// The game context: the runtime, the platform services and the game-wide
// variables. Everything game-wide hangs off one Game, so several games can
// run side by side in one test process.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/answers.h"
#include "core/game_flow.h"
#include "core/globals.h"
#include "core/texts.h"
#include "platform/files/file_sync.h"
#include "platform/gfx/particles.h"
#include "platform/platform.h"
#include "platform/runtime/runtime.h"

struct GameConfig {
  std::string assets_dir;
  std::string data_dir;
  bool headless = false;          // record drawing and sound instead of playing them
  std::optional<uint64_t> seed;   // fixed seed; otherwise seeded from the clock
  std::optional<DateTime> clock;  // virtual clock start; headless runs always use one
  DeviceInfo device;
  std::string first_scene;  // empty: the game's own first scene
  int first_level = 0;      // with first_scene "room_level": the level to play
  // Refuse a first level the player could not start from the screens (the
  // command line's --level).
  bool check_first_level = false;
  std::string edition;  // "ads" or "noads"; empty: the edition the game was built as
  // How the start-up opens the dictionary: 0 reads it whole there, so a
  // script's first frame has it (headless runs); n > 0 reads n pieces a
  // frame behind the frames; -1 a few milliseconds a frame (a window's run,
  // whose first frame then shows before the list is read).
  int dictionary_pieces_per_frame = 0;
  // The sprite sheet of assets_dir, when the start's data check has read it
  // already; none: the game reads it itself.
  std::shared_ptr<const SpriteSheet> sprites;
};

// The date a headless run starts at when none is given.
constexpr DateTime default_headless_date{2026, 1, 1, 12, 0, 0};

class Game : public Globals, public Texts {
 public:
  explicit Game(GameConfig config);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  Runtime rt;
  Platform plat;
  const GameConfig config;
  // Filled by the game's composition before start().
  GameFlow flow;
  AnswerTable answers;

  // Registers the scenes and enters the first one (its frame 0 runs on the
  // first step). False, with the reason in `why` and no scene entered, when
  // check_first_level refuses the level.
  bool start(std::string* why = nullptr);
  void step() { rt.step(); }
  // The scene and, above it, the adverts on show.
  void draw_scene(Canvas& canvas);
  void draw(Canvas& canvas);
  void draw() { draw(*plat.canvas); }
  // Ends the run as the player quitting would: game-end handlers run once.
  void end() { rt.end_game(); }

  // Another run holds the data folder's lock, or its lock file cannot be
  // taken: this game must not start. Why, in one line.
  bool data_folder_busy() const { return !data_folder_refused_.empty(); }
  const std::string& data_folder_refused() const { return data_folder_refused_; }

  // Every game-wide variable under its own name, for the state dump.
  void describe_globals(FieldSink& sink) const {
    describe(sink);
    describe_texts(sink);
  }
  std::string dump() const;

  // Seeds the generator: the fixed seed when configured, else the clock.
  void seed_random();

  // When set, the game's shared operations note their names here as they
  // run, so a test can check the order of a sequence.
  std::vector<std::string>* call_trace = nullptr;
  // The start-up sequence runs once per run.
  bool started_up = false;
  // A dialog the start-up leaves for the player (a damaged dictionary
  // installed with the game), opened once it has ended; no title: none.
  struct Notice {
    std::string title, text;
  };
  Notice start_up_notice;
  // The dictionary's open while it runs behind the frames
  // (localisation/open_dictionary.h): one frame's share a call, or with true all
  // that is left; true once it has ended.
  std::function<bool(bool rest)> dictionary_opening;
  // The scene a tap asked for while the open ran, entered once it has ended.
  std::string scene_after_dictionary;
  // Reads what is left of an open behind the frames, at once.
  void finish_dictionary_open();
  // The last save failed and said so: a full disk or a read-only folder
  // fails every save after it, which is said once, not at each.
  bool save_failing = false;
  // How the saved files stand where they are kept for the next run (the
  // browser writes its folder back to its storage after a save), as the
  // player was last told.
  FolderKept folder_kept = FolderKept::kept;
  // This run plays without saving: there is no folder for the game's files
  // (no_data_folder), or the save files cannot be opened by this user. The
  // files are left as they are; the reason was said once.
  bool saving_off = false;
  bool no_data_folder = false;
  // Open save batches (core/save_progress.h), and whether a save waits for
  // the last of them to end.
  int saves_held = 0;
  bool save_held_back = false;
  // Display-face sizes loaded on demand (ui/fonts.h).
  std::map<int, FontId> display_fonts;
  // The fireworks particle system, made by init_particles (ui/particles.h).
  std::unique_ptr<ParticleSystem> partsys_fireworks;

 private:
  std::string data_folder_refused_;
};

inline void trace_call(Game& g, const char* operation) {
  if (g.call_trace) g.call_trace->push_back(operation);
}

// The game that owns an instance's runtime.
inline Game& game_of(const Runtime& rt) { return *static_cast<Game*>(rt.context); }
