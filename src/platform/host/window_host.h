#pragma once
// The game's window (on the desktop, or the page's canvas in the browser):
// SDL events become scene input through the letterbox, and the game's frame
// runs at 30 frames per second.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/image_decodes.h"
#include "platform/input/input.h"
#include "platform/runtime/work_beside.h"

class FileArea;
class SdlCanvas;

struct WindowConfig {
  std::string title = "Glyphfall";
  int width = 540, height = 960;  // window pixels; the scene is 1080 x 1920
  // Where the window's placement is kept between runs (window_settings.h);
  // none: the window opens centred and nothing is written.
  const FileArea* settings = nullptr;
  std::string icon_png;  // the window's icon; empty: the system's own
  // Scene units: the 1080 x 1920 scene and under it the banner's strip of the
  // ad-supported edition, letterboxed into the window as one.
  int display_height = 1920;
  // The first frame's images, decoding while the window opens.
  std::shared_ptr<ImageDecodes> first_images;
};

struct FrameHooks {
  std::function<void()> opened;          // the window and renderer are made, no frame yet
  std::function<void()> step;            // one game frame (update)
  std::function<void(Canvas&)> draw;     // draw that frame
  std::function<bool()> finished;        // true once the game has ended
  std::function<void()> quit_requested;  // the window was closed
  std::function<void(bool)> paused;      // focus lost (true) / regained (false)
  std::function<void()> presented;       // a drawn frame reached the window
  std::function<void()> closed;          // the frames have ended (called once)
};

// True when a window can be opened; otherwise `why` says what is missing in
// one line. The video it starts to find out stays on for run_window, so a
// run starts it once.
bool window_available(std::string* why);

// Opens the window and runs frames until `finished` says so, then calls
// `closed`. F11 and Alt+Return switch between the window and the full screen.
// Returns 0, or 1 with a message on stderr when the window cannot be opened.
// On the desktop it returns after `closed`; in the browser the page's
// animation frames run the frames after it has returned
// (frames_outlive_caller()), so whatever the hooks use must outlive the call.
int run_window(const WindowConfig& config, FontLibrary& fonts, const SpriteSheet& sprites,
               InputQueue& input, const FrameHooks& hooks);

// A canvas that draws into an offscreen 1080 x `display_height` image (no
// display needed), and writing what it holds as PNG. Images decoded ahead,
// when given, are taken at their first draw.
std::unique_ptr<Canvas> make_offscreen_canvas(FontLibrary& fonts, const SpriteSheet& sprites,
                                              int display_height = 1920,
                                              std::shared_ptr<ImageDecodes> decodes = nullptr);
bool save_offscreen_png(Canvas& offscreen, const std::string& path, std::string* error);

// The offscreen canvas, made beside the caller (WorkBeside) from the moment
// this is made: the first clear of its image is the first touch of some 8 MB
// of fresh memory, a good part of what a screenshot costs, and it needs
// nothing of the game, so a headless run has it made while the game starts.
// SDL's software renderer keeps no tie to the thread that made it; the
// canvas is the caller's once take() has waited for that thread's work.
class OffscreenCanvasAhead {
 public:
  OffscreenCanvasAhead(FontLibrary& fonts, const SpriteSheet& sprites, int display_height);
  ~OffscreenCanvasAhead();
  OffscreenCanvasAhead(const OffscreenCanvasAhead&) = delete;
  OffscreenCanvasAhead& operator=(const OffscreenCanvasAhead&) = delete;

  // Starts decoding `files` (in `folder`), the images the screenshot will
  // draw, and has the canvas make their textures meanwhile beside the
  // caller (SdlCanvas::make_textures_ahead).
  void images_ahead(const std::string& folder, const std::vector<std::string>& files);
  // The canvas, as make_offscreen_canvas gives it (what went wrong said on
  // stderr, here, by the caller's thread).
  std::unique_ptr<Canvas> take();
  // Frees the canvas beside the caller (its images are some 20 MB to give
  // back, a few milliseconds); the canvas's fonts and sprites must outlive this.
  void let_go(std::unique_ptr<Canvas> canvas);

 private:
  void hand(std::function<void()> work);
  void made();  // waits for the work beside and makes the canvas if it did not

  FontLibrary& fonts_;
  const SpriteSheet& sprites_;
  int display_height_;
  std::unique_ptr<SdlCanvas> made_;        // the work beside's until waited for
  std::shared_ptr<ImageDecodes> decodes_;  // the screenshot's images
  WorkBeside beside_;
};
