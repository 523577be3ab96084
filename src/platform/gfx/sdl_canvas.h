#pragma once
// The canvas that really draws: an SDL renderer paints the display (the
// 1080 x 1920 scene at its top, and under it the banner's strip of the
// ad-supported edition) either straight into a window's renderer, scaled to
// fit its output with black bars, or into an image in memory at its own size
// (no display needed).

#include <SDL.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/image_decodes.h"
#include "platform/input/letterbox.h"

class SdlCanvas : public Canvas {
 public:
  static constexpr int scene_w = 1080, scene_h = 1920;

  // Draws into its own 32-bit image, scene_w x `height`, through a software renderer.
  static std::unique_ptr<SdlCanvas> offscreen(FontLibrary& fonts, const SpriteSheet& sprites,
                                              int height = scene_h);
  // Draws a scene_w x `height` display into `renderer`'s output, letterboxed
  // (letterbox()); the renderer must outlive the canvas.
  static std::unique_ptr<SdlCanvas> on_renderer(FontLibrary& fonts, const SpriteSheet& sprites,
                                                SDL_Renderer* renderer, int height = scene_h);
  ~SdlCanvas() override;
  // Starts SDL_image's PNG reader once (each canvas does it as it is made);
  // whoever makes a canvas on a thread of its own calls it first, on its own.
  static void start_image_loading();

  // False when the renderer or the image could not be made; drawing then does nothing.
  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  void begin_frame() override;
  void end_frame() override;

  void sprite(const std::string& name, int image, double x, double y,
              const SpriteStyle& style) override;
  void text(double x, double y, std::string_view utf8, const TextStyle& style) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double a, bool outline) override;
  void line(double x1, double y1, double x2, double y2, double width, Color c, double a) override;
  void circle(double x, double y, double r, Color centre, Color rim, double a,
              bool outline) override;

  // Where the display stands in the renderer's output, on whole pixels: what
  // a frame is drawn into and what pointer positions map through, so the two
  // never part. Scale 1 at the origin for the offscreen canvas.
  Letterbox letterbox() const;
  // The offscreen canvas's pixels (black outside the scene or for a window canvas).
  Color pixel(int x, int y);
  bool save_png(const std::string& path, std::string* error);
  // Textures die with a lost graphics device: forget them.
  void reset_textures();
  // Images decoded ahead of their first draw, taken from there when drawn.
  void use_decodes(std::shared_ptr<ImageDecodes> decodes) { decodes_ = std::move(decodes); }
  // Makes the textures of `files` (decoding in the decodes given) before
  // their pictures are in, sized by their files' headers, so that the
  // texture's memory (SDL clears it: for a screen's background 8 MB touched
  // for the first time) is ready while the pictures decode on their own
  // threads; at the first draw the picture is copied in.
  void make_textures_ahead(const std::vector<std::string>& files);
  // Makes a texture of the scene's size before any file asks for one, for
  // the first one made ahead that has that size: a screen's background is
  // a picture of exactly that size (bigger sprites keep a file a frame), and
  // its texture's memory is the most that a first frame needs.
  void make_scene_texture_ahead();

 private:
  struct TextLine {
    SDL_Texture* texture = nullptr;  // null for an empty line
    int width = 0, height = 0;
    int rise = 0;  // the image's height above the font's ascent
  };
  struct TextBlock {
    std::string key;
    std::vector<TextLine> lines;
  };

  SdlCanvas(FontLibrary& fonts, const SpriteSheet& sprites, int height)
      : Canvas(fonts, sprites), height_(height) {}
  SDL_Texture* page_decoded_texture(const std::string& file);
  SDL_Texture* sprite_texture(const SpriteInfo& info, int frame);
  SDL_Texture* fill_texture_made_ahead(const std::string& file, SDL_Surface* picture);
  const TextBlock* text_block(FontId font, std::string_view utf8, double wrap);
  void draw_text_line(const TextLine& line, double dx, double dy, double x, double y,
                      const TextStyle& style, double block_top, double block_height);
  void placeholder(double x, double y, double a);
  void hairline(double x1, double y1, double x2, double y2, Color c, double a);
  void hairline_rect(const SDL_FRect& r);
  void band(double x1, double y1, double x2, double y2, double width, const SDL_Color& col);
  SDL_BlendMode sdl_blend() const;
  void free_text_cache();

  int height_;  // of the display drawn into
  SDL_Renderer* renderer_ = nullptr;
  bool owns_renderer_ = false;
  SDL_Surface* surface_ = nullptr;  // offscreen only
  // Output pixels per display unit in the frame being drawn (1 offscreen).
  float scale_ = 1;
  std::string error_;

  // By file; null: the file would not load.
  std::map<std::string, SDL_Texture*> sprite_textures_;
  std::shared_ptr<ImageDecodes> decodes_;
  // Textures made ahead for their decodes' pictures, not filled yet (by file).
  std::map<std::string, SDL_Texture*> textures_ahead_;
  SDL_Texture* scene_texture_ahead_ = nullptr;  // not given to a file yet
  // Recently drawn texts, newest first, looked up by font, wrap width and text.
  std::list<TextBlock> text_lru_;
  std::unordered_map<std::string, std::list<TextBlock>::iterator> text_index_;
};
