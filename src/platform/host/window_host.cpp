#include "platform/host/window_host.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/files/file_area.h"
#include "platform/gfx/sdl_canvas.h"
#include "platform/host/frame_loop.h"
#include "platform/host/window_manager.h"
#include "platform/host/window_settings.h"
#include "platform/input/letterbox.h"

namespace {

// Room kept free around a window for the frame and title bar a window
// manager adds (unknown before the window opens), half above, half below.
constexpr int frame_allowance = 80;

// A desktop under X11 or Wayland needs one of them to open a window; the
// browser's page always has its canvas.
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__APPLE__) && !defined(__EMSCRIPTEN__)
#define GLYPHFALL_NEEDS_DISPLAY 1
bool env_set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

bool headless_video_driver() {
  const char* d = std::getenv("SDL_VIDEODRIVER");
  return d && (SDL_strcasecmp(d, "offscreen") == 0 || SDL_strcasecmp(d, "dummy") == 0);
}
#endif

// Mouse and finger each report for themselves; SDL's copies of one as the other would double taps.
void set_input_hints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// Everything a window run opens, closed in reverse order: the canvas's
// textures before their renderer, the renderer before its window.
struct WindowSession {
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlCanvas> canvas;

  ~WindowSession() {
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Turns SDL events into scene input, pause changes and the quit request.
class EventPump {
 public:
  EventPump(SDL_Window* window, SDL_Renderer* renderer, SdlCanvas& canvas, InputQueue& input,
            const FrameHooks& hooks)
      : window_(window), renderer_(renderer), canvas_(canvas), input_(input), hooks_(hooks) {}

  void poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
  }
  bool quit_seen() const { return quit_seen_; }

 private:
  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          mouse(
              e.type == SDL_MOUSEBUTTONDOWN ? RawInputKind::pointer_down : RawInputKind::pointer_up,
              e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          mouse(RawInputKind::pointer_move, e.motion.x, e.motion.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        finger(e.type, e.tfinger);
        break;
      case SDL_KEYDOWN:
        // A held key means it once: repeats would run a word's worth of presses.
        if (!e.key.repeat) key(e.key.keysym);
        break;
      case SDL_TEXTINPUT:
        input_.push(text_event(e.text.text));
        break;
      case SDL_QUIT:
        quit_seen_ = true;
        if (hooks_.quit_requested) hooks_.quit_requested();
        break;
      case SDL_WINDOWEVENT:
        window_event(e.window.event);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        set_paused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        set_paused(false);
        break;
      case SDL_RENDER_DEVICE_RESET:
        canvas_.reset_textures();
        break;
      default:
        break;
    }
  }

  static RawInput text_event(const char* utf8) {
    RawInput in{RawInputKind::text};
    in.text = utf8;
    return in;
  }

  void key(const SDL_Keysym& k) {
    const bool alt = (k.mod & KMOD_ALT) != 0;
    if (k.sym == SDLK_F11 || (alt && (k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER))) {
      toggle_fullscreen();
      return;
    }
    if (k.sym == SDLK_ESCAPE || k.sym == SDLK_AC_BACK) {
      input_.push({RawInputKind::key_back});
      return;
    }
    if (k.sym == SDLK_SPACE) {
      input_.push({RawInputKind::key_space});
      return;
    }
    // Ctrl+V (Cmd+V) pastes the clipboard as typed text.
    if (k.sym == SDLK_v && (k.mod & (KMOD_CTRL | KMOD_GUI))) {
      if (char* clip = SDL_GetClipboardText()) {
        if (*clip) input_.push(text_event(clip));
        SDL_free(clip);
      }
      return;
    }
    KeyPress press;
    press.shift = (k.mod & KMOD_SHIFT) != 0;
    press.alt = alt;
    switch (k.sym) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        press.key = InputKey::enter;
        break;
      case SDLK_BACKSPACE:
        press.key = InputKey::backspace;
        break;
      case SDLK_TAB:
        press.key = InputKey::tab;
        break;
      case SDLK_UP:
        press.key = InputKey::up;
        break;
      case SDLK_DOWN:
        press.key = InputKey::down;
        break;
      case SDLK_PAGEUP:
        press.key = InputKey::page_up;
        break;
      case SDLK_PAGEDOWN:
        press.key = InputKey::page_down;
        break;
      case SDLK_HOME:
        press.key = InputKey::home;
        break;
      case SDLK_END:
        press.key = InputKey::end;
        break;
      default:
        if (k.sym >= SDLK_a && k.sym <= SDLK_z) {
          press.key = InputKey::letter;
          press.letter = static_cast<char>(k.sym);
        }
        break;
    }
    if (press.key == InputKey::none) return;
    RawInput in{RawInputKind::key};
    in.key = press;
    input_.push(in);
  }

 public:
  void toggle_fullscreen() {
    if (full_screen())
      leave_full_screen();
    else
      enter_full_screen();
  }

  // SDL's desktop full screen where a window manager grants it; with none
  // the window covers its display itself, without a frame.
  void enter_full_screen() {
    remember_windowed();
    if (window_manager_full_screens(window_)) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    SDL_Rect screen;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayBounds(display, &screen) != 0) return;
    covering_ = true;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  }

  void leave_full_screen() {
    if (!covering_) {
      SDL_SetWindowFullscreen(window_, 0);
      return;
    }
    covering_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }

  bool full_screen() const {
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  }

  // The size and corner of the window as a window, kept while it is full
  // screen so that leaving the full screen (or the next run) restores them.
  void remember_windowed() {
    if (full_screen() ||
        (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
      return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  }
  // The kept placement, as the window's own until it moves or resizes.
  void keep_windowed(const WindowPlacement& p) {
    windowed_ = p;
    remember_windowed();
  }
  WindowPlacement placement() {
    remember_windowed();
    WindowPlacement p = windowed_;
    p.fullscreen = full_screen();
    return p;
  }

 private:
  // Mouse positions are in window points and the drawing in output pixels
  // (more of them on a high-DPI screen): a point maps through the drawn
  // letterbox after scaling to pixels.
  void mouse(RawInputKind kind, int wx, int wy) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const Letterbox box = canvas_.letterbox();
    const double px = ww > 0 ? wx * static_cast<double>(ow) / ww : wx;
    const double py = wh > 0 ? wy * static_cast<double>(oh) / wh : wy;
    input_.push({kind, box.to_scene_x(px), box.to_scene_y(py), false});
  }

  // Only the first finger down steers the pointer until it lifts.
  void finger(Uint32 type, const SDL_TouchFingerEvent& f) {
    if (type == SDL_FINGERDOWN) {
      if (finger_down_) return;
      finger_down_ = true;
      touch_ = f.touchId;
      finger_ = f.fingerId;
    } else if (!finger_down_ || f.touchId != touch_ || f.fingerId != finger_) {
      return;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Letterbox box = canvas_.letterbox();
    RawInput in{RawInputKind::pointer_move, box.touch_to_scene_x(f.x, w),
                box.touch_to_scene_y(f.y, h), false};
    if (type == SDL_FINGERDOWN) {
      in.kind = RawInputKind::pointer_down;
    } else if (type == SDL_FINGERUP) {
      in.kind = RawInputKind::pointer_up;
      in.lifts_pointer = true;
      finger_down_ = false;
    }
    input_.push(in);
  }

  void window_event(Uint8 event) {
    switch (event) {
      case SDL_WINDOWEVENT_MOVED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        remember_windowed();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        set_paused(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        set_paused(false);
        break;
      default:
        break;
    }
  }

  // Several events say the same thing (hidden, minimised, unfocused): report changes only.
  void set_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (hooks_.paused) hooks_.paused(paused);
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SdlCanvas& canvas_;
  InputQueue& input_;
  const FrameHooks& hooks_;
  bool quit_seen_ = false;
  bool paused_ = false;
  bool finger_down_ = false;
  bool covering_ = false;  // full screen by covering the display, no window manager
  WindowPlacement windowed_;
  SDL_TouchID touch_ = 0;
  SDL_FingerID finger_ = 0;
};

// The kept placement, when the file is sound and the window would show on
// some display; otherwise nothing, and the window opens centred.
std::optional<WindowPlacement> kept_placement(const FileArea* settings) {
  if (!settings) return std::nullopt;
  auto text = settings->read(window_settings_file);
  if (!text) return std::nullopt;
  auto p = parse_window_settings(*text);
  if (!p) return std::nullopt;
  // At least a thumb's breadth of the window must lie on some display.
  const SDL_Rect window{p->x, p->y, p->width, p->height};
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect bounds, common;
    if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_IntersectRect(&window, &bounds, &common) &&
        common.w >= 40 && common.h >= 40)
      return p;
  }
  return std::nullopt;
}

// The usable area (the screen less its panels and docks) of the display that
// holds most of `r`; the first display's when none does.
SDL_Rect usable_area(const SDL_Rect& r) {
  int best = 0, most = 0;
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect bounds, common;
    if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_IntersectRect(&r, &bounds, &common) &&
        common.w * common.h > most) {
      most = common.w * common.h;
      best = d;
    }
  }
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(best, &usable) != 0) SDL_GetDisplayBounds(best, &usable);
  return usable;
}

// Shrinks a window's size, keeping its shape, until it and a title bar fit
// the usable area. True when it had to shrink.
bool fit_to(const SDL_Rect& usable, WindowPlacement* p) {
  const double room_w = usable.w, room_h = usable.h - frame_allowance;
  if (room_w <= 0 || room_h <= 0) return false;  // the display says nothing useful
  const double s = std::min({1.0, room_w / p->width, room_h / p->height});
  if (s >= 1) return false;
  // Never so thin that window.ini would refuse it next time.
  p->width = std::max(min_window_side, static_cast<int>(p->width * s));
  p->height = std::max(min_window_side, static_cast<int>(p->height * s));
  return true;
}

// Centred in the usable area: the frame fits above or below, whichever
// corner the window manager puts where it was asked.
void centre_in(const SDL_Rect& usable, WindowPlacement* p) {
  p->x = usable.x + (usable.w - p->width) / 2;
  p->y = usable.y + (usable.h - p->height) / 2;
}

SDL_Window* open_window(const WindowConfig& config, const WindowPlacement& p) {
  // High-DPI windows render at their real pixel size: the canvas letterboxes
  // into the renderer's output, and pointer positions follow it there.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
  // The page's renderer is WebGL's: a canvas made for it at once is not made
  // again when the renderer comes. SDL's 2D renderer draws without a depth
  // buffer, so the canvas gets none.
  flags |= SDL_WINDOW_OPENGL;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
  return SDL_CreateWindow(config.title.c_str(), p.x, p.y, p.width, p.height, flags);
}

// The page's icons are its manifest's: a canvas has none to decode.
void set_icon([[maybe_unused]] SDL_Window* window, [[maybe_unused]] const std::string& png) {
#ifndef __EMSCRIPTEN__
  if (png.empty()) return;
  if (SDL_Surface* icon = IMG_Load(png.c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
#endif
}

// Video started by window_available(), which the next window takes over
// instead of starting it again.
bool video_kept_for_window = false;

int fail(const char* what) {
  std::fprintf(stderr, "glyphfall: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

bool window_available(std::string* why) {
  auto no = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
#ifdef GLYPHFALL_NEEDS_DISPLAY
  if (!env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY") && !headless_video_driver())
    return no("neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
  set_input_hints();
  if (video_kept_for_window) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return no(std::string("cannot start video: ") + SDL_GetError());
  // Kept on for the window: starting video again costs as much as the first time.
  video_kept_for_window = true;
  return true;
}

namespace {

// One window's run: opened once, then one frame per call, then closed. The
// desktop's loop and the browser's animation frame both drive it through
// run_frames.
class WindowRun {
 public:
  WindowRun(const WindowConfig& config, FontLibrary& fonts, const SpriteSheet& sprites,
            InputQueue& input, const FrameHooks& hooks)
      : config_(config), fonts_(fonts), sprites_(sprites), input_(input), hooks_(hooks) {}

  // 0, or 1 with a message on stderr when the window cannot be opened.
  int open() {
    const WindowConfig& config = config_;
    WindowSession& s = s_;
    set_input_hints();
    if (!video_kept_for_window && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      return fail("cannot start video");
    video_kept_for_window = false;
    s.video = true;
    WindowPlacement usual;
    usual.width = config.width;
    usual.height = config.height;
    const SDL_Rect first_usable = usable_area({0, 0, 1, 1});
    fit_to(first_usable, &usual);
    centre_in(first_usable, &usual);
    WindowPlacement start = usual;
    std::optional<WindowPlacement> kept = kept_placement(config.settings);
    // A kept size larger than the display now offers (another screen, or a
    // damaged file) shrinks to fit, centred there.
    if (kept) {
      start = *kept;
      const SDL_Rect usable = usable_area({start.x, start.y, start.width, start.height});
      if (fit_to(usable, &start)) centre_in(usable, &start);
    }
    s.window = open_window(config, start);
    if (!s.window && kept) {
      std::fprintf(stderr,
                   "glyphfall: the window cannot open as %s keeps it (%s); it opens at its "
                   "usual size and the file is dropped\n",
                   window_settings_file, SDL_GetError());
      config.settings->remove(window_settings_file);
      kept.reset();
      start = usual;
      s.window = open_window(config, start);
    }
    if (!s.window) return fail("cannot open a window");
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) return fail("cannot make a renderer");
    s.canvas = SdlCanvas::on_renderer(fonts_, sprites_, s.renderer, config.display_height);
    if (!s.canvas->ok()) {
      std::fprintf(stderr, "glyphfall: %s\n", s.canvas->error().c_str());
      return 1;
    }
    s.canvas->use_decodes(config_.first_images);
    pump_ = std::make_unique<EventPump>(s.window, s.renderer, *s.canvas, input_, hooks_);
    if (kept) pump_->keep_windowed(start);
    if (start.fullscreen) pump_->enter_full_screen();
    return 0;
  }

  // Runs one frame; false once the game has ended or the window was closed.
  bool frame() {
    if (done()) return false;
    // The first frame is shown before the window's events are first looked
    // at, and the icon (a PNG to decode) is set after it: neither is needed to
    // show it. What that first poll would bring (the window's mapping, the
    // keyboard's map, any early press) waits one frame; nothing is lost.
    if (shown_) pump_->poll();
    if (done()) return false;
    if (hooks_.step) hooks_.step();
    s_.canvas->begin_frame();
    if (hooks_.draw) hooks_.draw(*s_.canvas);
    s_.canvas->end_frame();
    SDL_RenderPresent(s_.renderer);
    if (hooks_.presented) hooks_.presented();
    if (!shown_) {
      shown_ = true;
      set_icon(s_.window, config_.icon_png);
    }
    return true;
  }

  // Keeps the window's place for the next run.
  void close() {
    if (!config_.settings) return;
    std::string error;
    if (!config_.settings->write_atomic(window_settings_file,
                                        format_window_settings(pump_->placement()), &error))
      std::fprintf(stderr, "glyphfall: the window's place was not kept: %s\n", error.c_str());
  }

 private:
  bool done() const { return hooks_.finished ? hooks_.finished() : pump_->quit_seen(); }

  WindowConfig config_;
  FontLibrary& fonts_;
  const SpriteSheet& sprites_;
  InputQueue& input_;
  FrameHooks hooks_;
  WindowSession s_;
  std::unique_ptr<EventPump> pump_;
  bool shown_ = false;  // the first frame has reached the window
};

}  // namespace

int run_window(const WindowConfig& config, FontLibrary& fonts, const SpriteSheet& sprites,
               InputQueue& input, const FrameHooks& hooks) {
  auto run = std::make_shared<WindowRun>(config, fonts, sprites, input, hooks);
  if (int rc = run->open(); rc != 0) return rc;
  if (hooks.opened) hooks.opened();
  auto closed = hooks.closed;
  run_frames([run] { return run->frame(); },
             [run, closed] {
               run->close();
               if (closed) closed();
             },
             [images = config.first_images] { return !images || !images->pending(); });
  return 0;
}

namespace {
std::unique_ptr<Canvas> ready_offscreen(std::unique_ptr<SdlCanvas> canvas,
                                        std::shared_ptr<ImageDecodes> decodes) {
  if (!canvas->ok()) std::fprintf(stderr, "glyphfall: %s\n", canvas->error().c_str());
  if (decodes) canvas->use_decodes(std::move(decodes));
  return canvas;
}
}  // namespace

std::unique_ptr<Canvas> make_offscreen_canvas(FontLibrary& fonts, const SpriteSheet& sprites,
                                              int display_height,
                                              std::shared_ptr<ImageDecodes> decodes) {
  return ready_offscreen(SdlCanvas::offscreen(fonts, sprites, display_height), std::move(decodes));
}

OffscreenCanvasAhead::OffscreenCanvasAhead(FontLibrary& fonts, const SpriteSheet& sprites,
                                           int display_height)
    : fonts_(fonts),
      sprites_(sprites),
      display_height_(display_height),
      decodes_(std::make_shared<ImageDecodes>()) {
  // SDL_image's reader is started here, so the work beside finds it started.
  SdlCanvas::start_image_loading();
  hand([this] {
    made_ = SdlCanvas::offscreen(fonts_, sprites_, display_height_);
    // The first frame's background (a picture of the scene's size) then
    // needs no fresh memory: neither its texture nor its decode.
    made_->make_scene_texture_ahead();
    decodes_->keep_room(SdlCanvas::scene_w, SdlCanvas::scene_h);
  });
}

OffscreenCanvasAhead::~OffscreenCanvasAhead() {
  // A canvas handed to let_go is freed before this ends.
  try {
    beside_.wait();
  } catch (...) {
  }
}

void OffscreenCanvasAhead::hand(std::function<void()> work) {
  beside_.hand([work = std::move(work)] {
    work();
    // SDL keeps per-thread data (the last error's text) that only its own
    // threads free at their end.
    SDL_TLSCleanup();
  });
}

void OffscreenCanvasAhead::made() {
  beside_.wait();
  if (!made_) made_ = SdlCanvas::offscreen(fonts_, sprites_, display_height_);
}

void OffscreenCanvasAhead::images_ahead(const std::string& folder,
                                        const std::vector<std::string>& files) {
  made();
  decodes_->start(folder, files);
  made_->use_decodes(decodes_);
  hand([canvas = made_.get(), files] { canvas->make_textures_ahead(files); });
}

std::unique_ptr<Canvas> OffscreenCanvasAhead::take() {
  made();
  return ready_offscreen(std::move(made_), nullptr);
}

void OffscreenCanvasAhead::let_go(std::unique_ptr<Canvas> canvas) {
  beside_.wait();
  hand([gone = canvas.release()] { delete gone; });
}

bool save_offscreen_png(Canvas& offscreen, const std::string& path, std::string* error) {
  auto* canvas = dynamic_cast<SdlCanvas*>(&offscreen);
  if (!canvas) {
    if (error) *error = "not an offscreen canvas";
    return false;
  }
  return canvas->save_png(path, error);
}
