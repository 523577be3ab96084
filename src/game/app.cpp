#include "game/app.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <cstdio>
#include <exception>
#include <fstream>
#include <system_error>
#include <thread>
#include <utility>

#include "core/scene_names.h"
#include "core/game.h"
#include "game/compose.h"
#include "game/data_dir.h"
#include "platform/audio/sdl_audio.h"
#include "platform/device/network_monitor.h"
#include "platform/files/default_dir.h"
#include "platform/files/program_dir.h"
#include "platform/host/frame_loop.h"
#include "platform/host/page_marks.h"
#include "platform/host/window_host.h"
#include "platform/input/input_script.h"
#include "platform/gfx/recording_canvas.h"
#include "platform/net/open_link.h"
#include "platform/gfx/utf8.h"
#include "wordplay/best_word.h"
#include "wordplay/definitions.h"
#include "wordplay/dictionary.h"
#include "wordplay/letters.h"
#include "core/language_code.h"
#include "localisation/open_dictionary.h"
#include "localisation/update_language.h"

namespace {

// With GLYPHFALL_STARTUP_LOG set, a windowed run writes two lines on stderr:
// when its first frame reached the window and when the main menu could first
// take a tap, each in milliseconds since the run began (bench/start_up.py
// times them from outside too).
class StartUpLog {
 public:
  StartUpLog() : on_(std::getenv("GLYPHFALL_STARTUP_LOG") != nullptr) {}
  void frame_shown(Game& game) {
    if (!on_) return;
    if (!first_done_) {
      first_done_ = true;
      line("first-frame", "firstFrame");
    }
    if (!menu_done_ && game.started_up && game.rt.scene() == room::menu) {
      menu_done_ = true;
      line("menu-ready", "menuReady");
    }
  }

 private:
  // The browser's page takes the moment as a mark too.
  void line(const char* moment, const char* page_mark) {
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun_);
    std::fprintf(stderr, "glyphfall: start-up %s %.1f ms\n", moment, ms.count());
    std::fflush(stderr);
    mark_page(page_mark, ms.count());
  }
  bool on_;
  bool first_done_ = false, menu_done_ = false;
  std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now();
};

// The game's data folder and the sprite sheet its check read there.
struct Assets {
  std::string dir;
  std::shared_ptr<const SpriteSheet> sprites;
};

// The game's data, or one line saying what is missing and where it looked.
bool assets_dir(const CommandLine& cl, Assets* assets) {
  std::string chosen = cl.assets_dir, by = "--assets-dir";
  if (chosen.empty()) {
    const char* env = std::getenv("GLYPHFALL_ASSETS");
    if (env && *env) chosen = env;
    by = "GLYPHFALL_ASSETS";
  }
  std::string why;
  auto sprites = std::make_shared<SpriteSheet>();
  if (find_data_dir(chosen, by, program_dir(), &assets->dir, &why, sprites.get())) {
    assets->sprites = std::move(sprites);
    return true;
  }
  std::fprintf(stderr, "glyphfall: %s\n", why.c_str());
  return false;
}

// A script longer than any played by hand or by a test; an endless source
// (/dev/zero) stops here instead of filling the memory.
constexpr size_t max_script_bytes = size_t{64} << 20;

bool load_script(const CommandLine& cl, InputScript* script) {
  if (cl.script.empty()) return true;
  bool too_large = false;
  auto text = read_whole_file(cl.script, max_script_bytes, &too_large);
  std::string error;
  if (too_large) {
    std::fprintf(stderr, "glyphfall: script %s is larger than %zu MB; not read\n",
                 cl.script.c_str(), max_script_bytes >> 20);
    return false;
  }
  if (!text) {
    std::fprintf(stderr, "glyphfall: cannot read script %s (not a readable file)\n",
                 cl.script.c_str());
    return false;
  }
  if (!script->parse(*text, &error)) {
    std::fprintf(stderr, "glyphfall: script %s: %s\n", cl.script.c_str(), error.c_str());
    return false;
  }
  return true;
}

// The sprite files the last frame drew into the recording canvas.
std::vector<std::string> drawn_sprite_files(Game& game) {
  auto* recording = dynamic_cast<RecordingCanvas*>(game.plat.canvas.get());
  return recording ? recording->sprite_files() : std::vector<std::string>{};
}

// The images the last frame drew start decoding on threads of their own.
void start_drawn_decodes(Game& game, ImageDecodes& decodes) {
  decodes.start(game.plat.sprites.folder(), drawn_sprite_files(game));
}

// `made_ahead`: the screenshot's canvas when made ahead; otherwise one is made here.
bool write_outputs(const CommandLine& cl, Game& game, Canvas* made_ahead = nullptr) {
  bool ok = true;
  if (!cl.screenshot.empty()) {
    std::unique_ptr<Canvas> made_here;
    if (!made_ahead)
      made_here = make_offscreen_canvas(game.plat.fonts, game.plat.sprites,
                                        game.plat.device.display_height);
    Canvas* shot = made_ahead ? made_ahead : made_here.get();
    std::string error;
    game.draw(*shot);
    if (!save_offscreen_png(*shot, cl.screenshot, &error)) {
      std::fprintf(stderr, "glyphfall: screenshot: %s\n", error.c_str());
      ok = false;
    }
  }
  if (!cl.dump_state.empty()) {
    std::ofstream out(cl.dump_state, std::ios::binary);
    out << game.dump();
    if (!out) {
      std::fprintf(stderr, "glyphfall: cannot write %s\n", cl.dump_state.c_str());
      ok = false;
    }
  }
  return ok;
}

GameConfig config_from(const CommandLine& cl, const Assets& assets, const std::string& data_dir) {
  GameConfig cfg;
  cfg.assets_dir = assets.dir;
  cfg.sprites = assets.sprites;
  cfg.data_dir = data_dir;
  cfg.headless = cl.headless;
  cfg.seed = cl.seed;
  cfg.clock = cl.clock;
  cfg.edition = cl.edition;
  // A window's run opens the dictionary behind its first frame; a scripted
  // one reads it whole at the start, so its script meets the list at the
  // same frame every time.
  if (!cl.headless && cl.script.empty()) cfg.dictionary_pieces_per_frame = -1;
  if (!cl.device_language.empty())
    cfg.device.language = cl.device_language;
  else if (!cl.headless)
    cfg.device.language = system_language();
  if (cl.level) {
    cfg.first_scene = *cl.level == -3 ? room::junior : room::level;
    cfg.first_level = *cl.level;
    cfg.check_first_level = true;
  }
  return cfg;
}

// The device's state as the frame about to run sees it.
void sense_device(Game& game, const NetworkMonitor& network) {
  game.plat.device.online = network.online();
}

// A second run on a data folder would break the first one's files: it
// leaves at once, having written nothing.
bool folder_in_use(const Game& game, const std::string& data_dir) {
  if (!game.data_folder_busy()) return false;
  std::fprintf(stderr, "glyphfall: %s\n", game.data_folder_refused().c_str());
  return true;
}

// Lets every web request started so far finish (each ends by its own
// timeouts); their answers reach the game at the start of the next frame,
// whatever the server's speed.
void wait_for_web(Game& game) {
  while (game.plat.web.running() > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.plat.web.pump(game.rt);
  }
}

// The binary shares through the system (the clipboard, or the browser's
// share sheet), headless runs too: SDL keeps the clipboard text itself under
// a driver without one, so a scripted run can read it back.
void use_system_sharing(Game& game) {
  game.plat.share = [&game](const std::string& text) {
    game.plat.shared_texts.push_back(text);
    return share_text(text);
  };
  game.plat.clipboard = [] { return clipboard_text(); };
}

int run_headless(const CommandLine& cl) {
  InputScript script;
  if (!load_script(cl, &script)) return 2;
  Assets assets;
  if (!assets_dir(cl, &assets)) return exit_no_data;
  std::string data_dir = cl.data_dir;
  std::string temp;
  if (data_dir.empty()) data_dir = temp = make_temp_dir("glyphfall-");
  int rc = 0;
  {
    Game game(config_from(cl, assets, data_dir));
    // The screenshot's canvas is made while the game starts.
    std::optional<OffscreenCanvasAhead> shot_canvas;
    if (!cl.screenshot.empty())
      shot_canvas.emplace(game.plat.fonts, game.plat.sprites, game.plat.device.display_height);
    compose_game(game);
    use_system_sharing(game);
    std::string why;
    if (folder_in_use(game, data_dir)) {
      rc = exit_folder_in_use;
    } else if (game.start(&why)) {
      NetworkMonitor network;
      network.start();
      int64_t frames = cl.frames.value_or(std::max<int64_t>(script.last_frame() + 2, 1));
      for (int64_t f = 0; f < frames && !game.rt.ended(); ++f) {
        for (const RawInput& e : script.events_at(f)) game.rt.input().push(e);
        sense_device(game, network);
        game.step();
        game.draw();
        // The screenshot's images: those of the first frame decode while the
        // rest of the run goes on (what the last frame draws besides them
        // decodes at the screenshot).
        if (f == 0 && shot_canvas)
          shot_canvas->images_ahead(game.plat.sprites.folder(), drawn_sprite_files(game));
        if (cl.net_lockstep) wait_for_web(game);
      }
      // What a run leaves must not hang on how fast the network was: web
      // requests still running answer first (each ends by its timeouts).
      bool waited = false;
      while (game.plat.web.running() > 0 && !game.rt.ended()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sense_device(game, network);
        game.step();
        game.draw();
        waited = true;
      }
      // The last answers reach the game at the start of a frame.
      if (waited && !game.rt.ended()) {
        sense_device(game, network);
        game.step();
        game.draw();
      }
      std::unique_ptr<Canvas> shot = shot_canvas ? shot_canvas->take() : nullptr;
      if (!write_outputs(cl, game, shot.get())) rc = 1;
      if (shot) shot_canvas->let_go(std::move(shot));
      game.end();
    } else {
      std::fprintf(stderr, "glyphfall: %s\n", why.c_str());
      rc = 2;
    }
  }
  remove_tree(temp);
  return rc;
}

// The sound device, or silence with a line saying why.
void open_sound(Game& game) {
  std::string why;
  if (auto audio = make_sdl_audio(game.plat.asset("sounds"), &why))
    game.plat.audio = std::move(audio);
  else
    std::fprintf(stderr, "glyphfall: no sound (%s)\n", why.c_str());
}

// Everything a windowed run keeps while its frames run. In the browser the
// frames outlive run_windowed, so it lives as long as the last hook holding it.
struct WindowedGame {
  WindowedGame(const CommandLine& c, const Assets& assets, const std::string& data_dir)
      : cl(c), game(config_from(c, assets, data_dir)) {}
  CommandLine cl;
  StartUpLog start_log;
  InputScript script;
  Game game;
  NetworkMonitor network;
  int64_t frame = 0;
  bool stepped_ahead = false;  // the first frame's update ran before the window opened
  bool sound_waits = true;     // the sound device opens at the frame after the first one shown
  bool shown = false;          // a frame has reached the window
  bool quit = false;
  int rc = 0;
  // The first frame's update, running while the window and its renderer are made.
  std::thread first_update;
  std::exception_ptr first_update_failed;

  ~WindowedGame() {
    if (first_update.joinable()) first_update.join();
  }
  // Waits for the first frame's update; what it threw is thrown here.
  void finish_first_update() {
    if (first_update.joinable()) first_update.join();
    if (auto failed = std::exchange(first_update_failed, nullptr)) std::rethrow_exception(failed);
  }
};

// The hooks one frame of a windowed run calls.
FrameHooks windowed_hooks(const std::shared_ptr<WindowedGame>& run) {
  WindowedGame* r = run.get();
  FrameHooks hooks;
  hooks.step = [r] {
    if (r->stepped_ahead) {
      r->stepped_ahead = false;
      return;
    }
    if (r->sound_waits && r->shown) {
      r->sound_waits = false;
      open_sound(r->game);
    }
    for (const RawInput& e : r->script.events_at(r->frame)) r->game.rt.input().push(e);
    sense_device(r->game, r->network);
    r->game.step();
    ++r->frame;
  };
  hooks.draw = [r](Canvas& canvas) { r->game.draw_scene(canvas); };
  hooks.finished = [r] {
    return r->quit || r->game.rt.ended() || (r->cl.frames && r->frame >= *r->cl.frames);
  };
  hooks.quit_requested = [r] { r->quit = true; };
  hooks.paused = [r](bool paused) {
    r->game.plat.device.app_paused = paused;
    if (paused) r->game.plat.device.paused_since_last_frame = true;
  };
  hooks.presented = [r] {
    r->shown = true;
    r->start_log.frame_shown(r->game);
  };
  // The last hook keeps the run alive until the frames have ended.
  hooks.closed = [run] {
    if (!write_outputs(run->cl, run->game)) run->rc = 1;
    run->game.end();
  };
  return hooks;
}

int run_windowed(const CommandLine& cl) {
  StartUpLog start_log;
  std::string why;
  if (!window_available(&why)) {
    std::fprintf(stderr,
                 "glyphfall: no display (%s); to run without one: "
                 "glyphfall --headless --frames 60 --screenshot out.png\n",
                 why.c_str());
    return 1;
  }
  InputScript script;
  if (!load_script(cl, &script)) return 2;
  Assets assets;
  if (!assets_dir(cl, &assets)) return exit_no_data;
  std::string data_dir = cl.data_dir.empty() ? default_data_dir() : cl.data_dir;
  auto run = std::make_shared<WindowedGame>(cl, assets, data_dir);
  run->start_log = start_log;
  run->script = std::move(script);
  Game& game = run->game;
  compose_game(game);
  if (folder_in_use(game, data_dir)) return exit_folder_in_use;
  game.plat.open_link = [](const std::string& url) { open_link_in_browser(url); };
  use_system_sharing(game);
  if (!game.start(&why)) {
    std::fprintf(stderr, "glyphfall: %s\n", why.c_str());
    return 2;
  }
  offer_state_to_page([w = std::weak_ptr<WindowedGame>(run)] {
    auto r = w.lock();
    return r ? r->game.dump() : std::string("{}");
  });
  FrameHooks hooks = windowed_hooks(run);
  WindowConfig wc;
  // The first frame's update (the start-up: the save, the texts, the fonts)
  // runs on a thread of its own while the window and its renderer are made,
  // and its drawing into the recording canvas names the images it shows,
  // which decode on threads of their own. The window's first frame waits
  // for it; nothing else touches the game until then.
  wc.first_images = std::make_shared<ImageDecodes>();
  auto first_update = [r = run.get(), step = hooks.step, images = wc.first_images] {
    try {
      r->network.start();
      step();
      r->stepped_ahead = true;
      r->game.draw();
      start_drawn_decodes(r->game, *images);
    } catch (...) {
      r->first_update_failed = std::current_exception();
    }
  };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  first_update();  // the browser's build has no threads
#else
  try {
    run->first_update = std::thread(first_update);
  } catch (const std::system_error&) {
    first_update();  // no thread to spare
  }
#endif
  hooks.opened = [r = run.get()] { r->finish_first_update(); };
  // Without a folder the window's place is not kept either (said already).
  wc.settings = game.no_data_folder ? nullptr : &game.plat.files;
  wc.icon_png = game.plat.asset("sprites/spr_app_icon.png");
  wc.display_height = game.plat.device.display_height;
  wc.height = wc.display_height / 2;  // half size, as the width
  int rc = run_window(wc, game.plat.fonts, game.plat.sprites, game.rt.input(), hooks);
  if (rc != 0) {
    run->finish_first_update();
    game.end();
    return rc;
  }
  // In the browser the frames have not run yet: the page goes on.
  return frames_outlive_caller() ? 0 : run->rc;
}

// Runs a maintainer's question on the dictionary of --lang in a throwaway
// file area, so the maintainer's own save is never touched.
int with_dictionary(const CommandLine& cl, const std::function<void(Game&)>& answer) {
  Assets assets;
  if (!assets_dir(cl, &assets)) return exit_no_data;
  std::string temp = make_temp_dir("glyphfall-lookup-");
  {
    CommandLine quiet = cl;
    quiet.headless = true;
    Game game(config_from(quiet, assets, temp));
    std::string archive = "words-" + cl.lang + ".zip";
    // As the game reads its archives: a FIFO or a device in the archive's
    // place is refused, never waited on.
    if (!cl.data_dir.empty()) {
      if (auto zip = read_regular_file(cl.data_dir + "/" + archive))
        game.plat.files.write(archive, *zip, nullptr);
    }
    game.language = cl.lang == "no-NB" ? 1 : 0;
    update_language(game, cl.lang);
    open_dictionary(game, cl.lang);
    if (language_code(game.language) != cl.lang) {
      std::fprintf(stderr, "glyphfall: no %s dictionary; answering with English\n",
                   cl.lang.c_str());
    }
    answer(game);
  }
  remove_tree(temp);
  return 0;
}

// A word in the dictionary's capitals, whichever case it was typed in.
std::string upper_word(const std::string& typed) {
  std::u32string word;
  for (char32_t c : utf8_decode(typed)) word.push_back(to_upper_letter(c));
  return utf8_encode(word);
}

int run_lookup(const CommandLine& cl) {
  return with_dictionary(cl, [&](Game& game) {
    for (const std::string& w : cl.rest)
      std::printf("%s %d\n", w.c_str(), search_strings_binary(game.dictionary, upper_word(w)));
  });
}

// The letters of the command line as tiles of no colour bonus; what is not
// a letter of the language's alphabet is left out, and said so.
std::vector<BoardLetter> letters_from(const CommandLine& cl, int language) {
  std::vector<BoardLetter> tiles;
  std::u32string ignored;
  for (const std::string& arg : cl.rest) {
    for (char32_t c : utf8_decode(arg)) {
      char32_t upper = to_upper_letter(c);
      if (is_alphabet_letter(language, upper))
        tiles.push_back({utf8_encode(upper), -1});
      else
        ignored.push_back(c);
    }
  }
  if (!ignored.empty())
    std::fprintf(stderr, "glyphfall: ignored \"%s\": not letters of the %s alphabet\n",
                 utf8_encode(ignored).c_str(), language_code(language).c_str());
  return tiles;
}

int run_best_word(const CommandLine& cl) {
  return with_dictionary(cl, [&](Game& game) {
    BestWord best = find_best_word(game.dictionary, letters_from(cl, game.language), false);
    if (best.word.empty())
      std::printf("no word of three letters or more\n");
    else
      std::printf("%s %d\n", best.word.c_str(), best.points);
  });
}

int run_define(const CommandLine& cl) {
  return with_dictionary(cl, [&](Game& game) {
    for (const std::string& arg : cl.rest) {
      std::string word = upper_word(arg);
      std::printf("%s\n%s\n", word.c_str(), definition_text(game, word).c_str());
    }
  });
}

}  // namespace

int run_app(const CommandLine& cl) {
  if (cl.help) {
    std::fputs(usage_text().c_str(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("glyphfall %s\n", GLYPHFALL_VERSION);
    return 0;
  }
  if (cl.lookup) return run_lookup(cl);
  if (cl.best_word) return run_best_word(cl);
  if (cl.define) return run_define(cl);
  return cl.headless ? run_headless(cl) : run_windowed(cl);
}
