#include "core/game.h"

#include <cstdio>

#include "core/advertising.h"
#include "core/palette.h"
#include "platform/audio/recording_audio.h"
#include "platform/gfx/recording_canvas.h"
#include "platform/runtime/state_dump.h"

Game::Game(GameConfig cfg) : config(std::move(cfg)) {
  rt.context = this;
  plat.assets_dir = config.assets_dir;
  plat.files = FileArea(config.data_dir);
  std::string error;
  if (!plat.files.ensure_root(&error)) {
    // Without a folder of its own the game writes nowhere: it plays without
    // saving, and says so (the save's load does, in the game).
    std::fprintf(stderr, "glyphfall: %s; playing without saving\n", error.c_str());
    plat.files = FileArea();
    no_data_folder = true;
  } else {
    // A folder that cannot hold a lock file cannot take a save either, so
    // the game plays on without one.
    FolderLock::Result lock = plat.files_lock.take(config.data_dir, &error);
    if (lock == FolderLock::Result::busy || lock == FolderLock::Result::refused)
      data_folder_refused_ = lock == FolderLock::Result::busy
                                 ? "already running with the data folder " + config.data_dir
                                 : error;
    // Only the run that holds the folder tidies it.
    if (lock == FolderLock::Result::taken) plat.files.remove_stale_temporaries();
  }
  if (config.sprites)
    plat.sprites = *config.sprites;
  else if (!plat.sprites.load(plat.asset("sprites"), &error))
    std::fprintf(stderr, "glyphfall: %s\n", error.c_str());
  plat.device = config.device;
  if (config.headless || config.clock)
    plat.clock = std::make_unique<VirtualClock>(config.clock.value_or(default_headless_date));
  else
    plat.clock = std::make_unique<SystemClock>();
  plat.canvas = std::make_unique<RecordingCanvas>(plat.fonts, plat.sprites);
  plat.audio = std::make_unique<RecordingAudio>(plat.asset("sounds"));
  plat.adverts = std::make_unique<AdvertisingService>(
      plat.sprites, [this] { return std::string(language == 1 ? "no" : "en"); });
  size_display(*this);
  rt.on_frame_services = [this] {
    plat.audio->frame_passed();
    plat.clock->frame_passed();
    plat.web.pump(rt);
    plat.device.paused_since_last_frame = false;
    if (dictionary_opening && dictionary_opening(false)) dictionary_opening = nullptr;
  };
  seed_random();
}

Game::~Game() {
  // Handlers must not run against a half-destroyed game.
  rt.on_frame_services = nullptr;
}

void Game::seed_random() {
  if (config.seed) {
    plat.random.seed(*config.seed);
    return;
  }
  DateTime t = plat.clock->now();
  uint64_t s = static_cast<uint64_t>(plat.clock->millis()) * 1000003u +
               static_cast<uint64_t>(t.year * 372 + t.month * 31 + t.day) * 86400u +
               static_cast<uint64_t>(t.hour * 3600 + t.minute * 60 + t.second);
  plat.random.seed(s);
}

bool Game::start(std::string* why) {
  if (!flow.register_scenes || flow.first_scene.empty()) {
    if (why) *why = "the game was not composed before it started";
    return false;
  }
  flow.register_scenes(*this);
  std::string first = config.first_scene.empty() ? flow.first_scene : config.first_scene;
  // Starting anywhere but the main menu still starts the game as it would.
  if (first != flow.first_scene) {
    run_start_up(*this);
    // The scene plays words from its first frame.
    finish_dictionary_open();
    if (config.check_first_level && flow.first_level_allowed &&
        !flow.first_level_allowed(*this, why))
      return false;
    if (config.first_level != 0) level_select = config.first_level;
  }
  rt.goto_scene(first);
  return true;
}

void Game::finish_dictionary_open() {
  if (!dictionary_opening) return;
  auto opening = std::move(dictionary_opening);
  dictionary_opening = nullptr;
  opening(true);
}

void run_start_up(Game& g) {
  trace_call(g, "start_up");
  for (GameFlow::Step step : g.flow.start_up) step(g);
  g.started_up = true;
}

void Game::draw_scene(Canvas& canvas) {
  apply_palette(*this, canvas);
  rt.draw(canvas);
  // Whatever lies below the scene (the rest of a list, say) stays out of the banner's strip.
  if (plat.device.display_height > scene_height)
    canvas.rect(0, scene_height, plat.device.display_width, plat.device.display_height,
                colors::black, 1, false);
  plat.adverts->draw(canvas, plat.device.display_width, plat.device.display_height);
}

void Game::draw(Canvas& canvas) {
  canvas.begin_frame();
  draw_scene(canvas);
  canvas.end_frame();
}

std::string Game::dump() const {
  return dump_state(rt, [this](FieldSink& s) {
    describe_globals(s);
    // The clipboard is the player's: read back only when this run put a
    // result there.
    if (!plat.shared_texts.empty()) {
      s.field("shared_text", plat.shared_texts.back());
      s.field("clipboard", plat.clipboard());
    }
  });
}
