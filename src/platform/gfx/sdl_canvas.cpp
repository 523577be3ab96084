#include "platform/gfx/sdl_canvas.h"

#include "platform/gfx/owned_surface.h"
#include "platform/gfx/png_size.h"
#include "platform/gfx/png_write.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <utility>

namespace {
// An ARGB8888 surface lies in memory as B, G, R, A.
bool write_surface_png(SDL_Surface* surface, const std::string& path, std::string* why) {
  return write_png(path, static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h,
                   surface->pitch, PixelBytes::bgra, why);
}

// Enough for every text of a busy screen, few enough to bound texture memory.
constexpr size_t text_cache_limit = 256;
constexpr int placeholder_size = 64;
constexpr Color placeholder_color{255, 0, 255};
// Pictures larger than four screens get their textures at their first draw.
constexpr int64_t largest_texture_ahead = int64_t{4} * SdlCanvas::scene_w * SdlCanvas::scene_h;

Uint8 alpha_byte(double a) {
  return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
}

SDL_Color sdl_color(Color c, double a) { return SDL_Color{c.r, c.g, c.b, alpha_byte(a)}; }

// In display units: no line is drawn thinner than one pixel of the output.
float hairline_width(float scale) { return std::max(1.0f, 1 / scale); }

}  // namespace

void SdlCanvas::start_image_loading() {
  static const bool started = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  (void)started;
}

std::unique_ptr<SdlCanvas> SdlCanvas::offscreen(FontLibrary& fonts, const SpriteSheet& sprites,
                                                int height) {
  std::unique_ptr<SdlCanvas> c(new SdlCanvas(fonts, sprites, height));
  start_image_loading();
  if (height <= 0) {
    c->error_ =
        "cannot make the offscreen image: it would be " + std::to_string(height) + " pixels high";
    return c;
  }
  // ARGB8888 is a format SDL's fast blitters cover for tinted, blended
  // copies. The clear below is the first to touch the image.
  const int pitch = scene_w * 4;
  c->surface_ = surface_owning(SDL_malloc(size_t(pitch) * size_t(height)), scene_w, height, pitch,
                               SDL_PIXELFORMAT_ARGB8888);
  if (!c->surface_) {
    c->error_ = std::string("cannot make the offscreen image: ") + SDL_GetError();
    return c;
  }
  c->renderer_ = SDL_CreateSoftwareRenderer(c->surface_);
  if (!c->renderer_) {
    c->error_ = std::string("cannot make the offscreen renderer: ") + SDL_GetError();
    return c;
  }
  c->owns_renderer_ = true;
  // A screenshot taken before any frame is black, not transparent.
  c->begin_frame();
  return c;
}

std::unique_ptr<SdlCanvas> SdlCanvas::on_renderer(FontLibrary& fonts, const SpriteSheet& sprites,
                                                  SDL_Renderer* renderer, int height) {
  std::unique_ptr<SdlCanvas> c(new SdlCanvas(fonts, sprites, height));
  start_image_loading();
  c->renderer_ = renderer;
  return c;
}

SdlCanvas::~SdlCanvas() {
  free_text_cache();
  for (auto& [name, tex] : sprite_textures_)
    if (tex) SDL_DestroyTexture(tex);
  for (auto& [name, tex] : textures_ahead_) SDL_DestroyTexture(tex);
  if (scene_texture_ahead_) SDL_DestroyTexture(scene_texture_ahead_);
  if (owns_renderer_ && renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlCanvas::reset_textures() {
  free_text_cache();
  for (auto& [name, tex] : sprite_textures_)
    if (tex) SDL_DestroyTexture(tex);
  sprite_textures_.clear();
  for (auto& [name, tex] : textures_ahead_) SDL_DestroyTexture(tex);
  textures_ahead_.clear();
  if (scene_texture_ahead_) SDL_DestroyTexture(std::exchange(scene_texture_ahead_, nullptr));
}

namespace {
// The format SDL gives a texture made from a decoded picture (SDL_image's
// byte order), so the pixels drawn are the same.
SDL_Texture* texture_ahead(SDL_Renderer* renderer, int w, int h) {
  return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
}
}  // namespace

void SdlCanvas::make_scene_texture_ahead() {
  if (renderer_ && !scene_texture_ahead_)
    scene_texture_ahead_ = texture_ahead(renderer_, scene_w, scene_h);
}

void SdlCanvas::make_textures_ahead(const std::vector<std::string>& files) {
  if (!renderer_ || !decodes_) return;
  for (const std::string& file : files) {
    int w = 0, h = 0;
    if (sprite_textures_.count(file) || textures_ahead_.count(file) ||
        !png_size(sheet_.folder() + "/" + file, &w, &h) || int64_t(w) * h > largest_texture_ahead)
      continue;
    SDL_Texture* tex = w == scene_w && h == scene_h && scene_texture_ahead_
                           ? std::exchange(scene_texture_ahead_, nullptr)
                           : texture_ahead(renderer_, w, h);
    if (tex) textures_ahead_[file] = tex;
  }
}

// The texture made ahead for `file` with `picture` copied in; null (and
// the texture forgotten) when there is no picture or it is not what its
// file's header said.
SDL_Texture* SdlCanvas::fill_texture_made_ahead(const std::string& file, SDL_Surface* picture) {
  auto it = textures_ahead_.find(file);
  if (it == textures_ahead_.end()) return nullptr;
  SDL_Texture* tex = it->second;
  textures_ahead_.erase(it);
  Uint32 format = 0;
  int w = 0, h = 0;
  SDL_QueryTexture(tex, &format, nullptr, &w, &h);
  if (picture && picture->format->format == format && picture->w == w && picture->h == h &&
      SDL_UpdateTexture(tex, nullptr, picture->pixels, picture->pitch) == 0) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
  }
  SDL_DestroyTexture(tex);
  return nullptr;
}

void SdlCanvas::free_text_cache() {
  for (auto& block : text_lru_)
    for (auto& line : block.lines)
      if (line.texture) SDL_DestroyTexture(line.texture);
  text_lru_.clear();
  text_index_.clear();
}

Letterbox SdlCanvas::letterbox() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  Letterbox box = Letterbox::fit(w, h, height_);
  // A viewport starts on a whole pixel.
  box.offset_x = std::round(box.offset_x);
  box.offset_y = std::round(box.offset_y);
  return box;
}

// A window's frame is drawn at the window's own size: SDL scales every
// primitive into a viewport over the letterbox, so no pixel is drawn twice.
void SdlCanvas::begin_frame() {
  if (!renderer_) return;
  // The clear covers the whole output, bars included, whatever the viewport.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (surface_) return;
  const Letterbox box = letterbox();
  const SDL_Rect view{static_cast<int>(box.offset_x), static_cast<int>(box.offset_y),
                      static_cast<int>(std::lround(scene_w * box.scale)),
                      static_cast<int>(std::lround(height_ * box.scale))};
  // SDL takes the viewport in units of the scale in force.
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, &view);
  scale_ = static_cast<float>(box.scale);
  SDL_RenderSetScale(renderer_, scale_, scale_);
}

void SdlCanvas::end_frame() {
  if (!renderer_) return;
  if (surface_) {
    SDL_RenderFlush(renderer_);
    return;
  }
  // Between frames the viewport is the whole output again: SDL maps touches
  // into the viewport as they come, and the letterbox maps them itself.
  scale_ = 1;
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
}

SDL_BlendMode SdlCanvas::sdl_blend() const {
  return blend() == BlendMode::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// A picture the page decoded goes from the page into the window's GL texture
// straight away; null where there is none (the texture is then made from a
// surface).
SDL_Texture* SdlCanvas::page_decoded_texture(const std::string& file) {
  int w = 0, h = 0;
  uint32_t format = 0;
  if (!decodes_ || surface_ || !decodes_->decoded_in_page(file, &w, &h, &format)) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return nullptr;
  if (SDL_GL_BindTexture(tex, nullptr, nullptr) != 0) {
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  decodes_->upload_to_bound_texture(file);
  SDL_GL_UnbindTexture(tex);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
}

SDL_Texture* SdlCanvas::sprite_texture(const SpriteInfo& info, int frame) {
  const std::string& file = info.file_of(frame);
  auto it = sprite_textures_.find(file);
  if (it != sprite_textures_.end()) return it->second;
  const std::string path = sheet_.folder() + "/" + file;
  SDL_Texture* tex = page_decoded_texture(file);
  SDL_Surface* s = tex || !decodes_ ? nullptr : decodes_->take(file);
  if (!tex) tex = fill_texture_made_ahead(file, s);
  if (!tex && !s) s = IMG_Load(path.c_str());
  if (s && !tex) tex = SDL_CreateTextureFromSurface(renderer_, s);
  if (s) SDL_FreeSurface(s);
  if (tex)
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  else  // Said once: the failure is remembered and the sprite drawn as a placeholder.
    std::fprintf(stderr, "glyphfall: sprite %s: cannot load %s: %s\n", info.name.c_str(),
                 path.c_str(), SDL_GetError());
  sprite_textures_[file] = tex;
  return tex;
}

void SdlCanvas::placeholder(double x, double y, double a) {
  const double half = placeholder_size / 2.0;
  rect(x - half, y - half, x + half, y + half, placeholder_color, a, false);
}

void SdlCanvas::sprite(const std::string& name, int image, double x, double y,
                       const SpriteStyle& style) {
  if (!renderer_) return;
  const SpriteInfo* info = sheet_.find(name);
  const int frame = info ? info->frame_of(image) : 0;
  SDL_Texture* tex = info ? sprite_texture(*info, frame) : nullptr;
  if (!tex) {
    placeholder(x, y, style.alpha);
    return;
  }
  if (style.xscale == 0 || style.yscale == 0 || style.alpha <= 0) return;
  const SDL_Rect src{info->x_in_file(frame), 0, info->width, info->height};
  const double ax = std::abs(style.xscale), ay = std::abs(style.yscale);
  // A flipped sprite keeps its origin on (x, y): the origin moves to the mirrored side.
  const double ox = (style.xscale >= 0 ? info->xorigin : info->width - info->xorigin) * ax;
  const double oy = (style.yscale >= 0 ? info->yorigin : info->height - info->yorigin) * ay;
  const SDL_FRect dst{static_cast<float>(x - ox), static_cast<float>(y - oy),
                      static_cast<float>(info->width * ax), static_cast<float>(info->height * ay)};
  const SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  const int flip =
      (style.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (style.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(tex, style.tint.r, style.tint.g, style.tint.b);
  SDL_SetTextureAlphaMod(tex, alpha_byte(style.alpha));
  SDL_SetTextureBlendMode(tex, sdl_blend());
  // SDL turns clockwise; the game's angles turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, -style.angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

const SdlCanvas::TextBlock* SdlCanvas::text_block(FontId font, std::string_view utf8, double wrap) {
  const long wrap_px = wrap > 0 ? std::lround(wrap) : -1;
  std::string key = std::to_string(font) + '|' + std::to_string(wrap_px) + '|';
  key.append(utf8);
  if (auto it = text_index_.find(key); it != text_index_.end()) {
    text_lru_.splice(text_lru_.begin(), text_lru_, it->second);
    return &*it->second;
  }
  TTF_Font* f = static_cast<TTF_Font*>(fonts_.native(font));
  TextBlock block;
  block.key = key;
  for (const std::string& s : fonts_.wrap_lines(font, utf8, static_cast<double>(wrap_px))) {
    TextLine line;
    // White glyphs, so colour and gradient come from modulation at draw time.
    if (SDL_Surface* surf =
            s.empty() ? nullptr : TTF_RenderUTF8_Blended(f, s.c_str(), {255, 255, 255, 255})) {
      line.texture = SDL_CreateTextureFromSurface(renderer_, surf);
      line.width = surf->w;
      line.height = surf->h;
      line.rise = fonts_.rise_above_ascent(font, s);
      SDL_FreeSurface(surf);
      if (line.texture) SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
    }
    block.lines.push_back(line);
  }
  text_lru_.push_front(std::move(block));
  text_index_[key] = text_lru_.begin();
  if (text_lru_.size() > text_cache_limit) {
    for (auto& line : text_lru_.back().lines)
      if (line.texture) SDL_DestroyTexture(line.texture);
    text_index_.erase(text_lru_.back().key);
    text_lru_.pop_back();
  }
  return &text_lru_.front();
}

void SdlCanvas::text(double x, double y, std::string_view utf8, const TextStyle& style) {
  if (!renderer_ || utf8.empty() || style.alpha <= 0 || style.xscale == 0 || style.yscale == 0)
    return;
  TTF_Font* f = static_cast<TTF_Font*>(fonts_.native(font));
  if (!f) return;
  const TextBlock* block = text_block(font, utf8, style.wrap_width);
  const double sep = style.line_separation > 0 ? style.line_separation : fonts_.line_height(font);
  const double height = (block->lines.size() - 1) * sep + TTF_FontHeight(f);
  const double top = style.valign == VAlign::top      ? 0
                     : style.valign == VAlign::middle ? -height / 2
                                                      : -height;
  for (size_t i = 0; i < block->lines.size(); ++i) {
    const TextLine& line = block->lines[i];
    const double dx = style.halign == HAlign::left     ? 0
                      : style.halign == HAlign::center ? -line.width / 2.0
                                                       : -line.width;
    // Every line stands on the font's baseline, however tall its letters.
    draw_text_line(line, dx, top + i * sep - line.rise, x, y, style, top, height);
  }
}

// Draws one line whose top-left sits at (dx, dy) from the anchor (x, y)
// before the text's scale and rotation about the anchor.
void SdlCanvas::draw_text_line(const TextLine& line, double dx, double dy, double x, double y,
                               const TextStyle& style, double block_top, double block_height) {
  if (!line.texture) return;
  const double xs = style.xscale, ys = style.yscale;
  const double w = line.width, h = line.height;
  SDL_Texture* tex = line.texture;
  SDL_SetTextureBlendMode(tex, sdl_blend());
  // The gradient runs over the whole block, so each line takes its own slice.
  auto shade = [&](double local_y) {
    double t = block_height > 0 ? (local_y - block_top) / block_height : 0;
    return merge_color(style.top, style.bottom, std::clamp(t, 0.0, 1.0));
  };
  const Color upper = shade(dy), lower = shade(dy + h);

  if (upper != lower) {
    const double rad = style.angle * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
    auto corner = [&](double lx, double ly, float u, float v, Color col) {
      const double px = lx * xs, py = ly * ys;
      // Counter-clockwise on a screen whose y axis points down.
      return SDL_Vertex{
          {static_cast<float>(x + px * c + py * s), static_cast<float>(y - px * s + py * c)},
          sdl_color(col, style.alpha),
          {u, v}};
    };
    const SDL_Vertex v[4] = {corner(dx, dy, 0, 0, upper), corner(dx + w, dy, 1, 0, upper),
                             corner(dx + w, dy + h, 1, 1, lower), corner(dx, dy + h, 0, 1, lower)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    if (SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6) == 0) return;
    // A renderer without textured geometry still gets the text, in its top colour.
  }

  const double x0 = x + dx * xs, x1 = x + (dx + w) * xs;
  const double y0 = y + dy * ys, y1 = y + (dy + h) * ys;
  SDL_FRect dst{static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
                static_cast<float>(std::abs(w * xs)), static_cast<float>(std::abs(h * ys))};
  // Unscaled, unturned text lands on whole pixels of the output so filtering
  // cannot blur it more than the window's scale does.
  if (xs == 1 && ys == 1 && style.angle == 0) {
    dst.x = std::round(dst.x * scale_) / scale_;
    dst.y = std::round(dst.y * scale_) / scale_;
  }
  const SDL_FPoint centre{static_cast<float>(x - dst.x), static_cast<float>(y - dst.y)};
  const int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(tex, upper.r, upper.g, upper.b);
  SDL_SetTextureAlphaMod(tex, alpha_byte(style.alpha));
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -style.angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, Color c, double a, bool outline) {
  if (!renderer_) return;
  // The rectangle covers x1 up to (not including) x2, so neighbours do not overlap.
  const SDL_FRect r{static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2)),
                    static_cast<float>(std::abs(x2 - x1)), static_cast<float>(std::abs(y2 - y1))};
  SDL_SetRenderDrawBlendMode(renderer_, sdl_blend());
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alpha_byte(a));
  if (!outline)
    SDL_RenderFillRectF(renderer_, &r);
  else if (scale_ == 1)
    SDL_RenderDrawRectF(renderer_, &r);
  else
    hairline_rect(r);
}

// Scaled, SDL draws a one-pixel line as squares of the scale's size, which
// at a window smaller than the display fall between the pixels' centres and
// vanish. Hairlines are drawn at least one output pixel thick instead, over
// the pixels the line covers at the display's own size.
void SdlCanvas::hairline(double x1, double y1, double x2, double y2, Color c, double a) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  const double ux = len > 0 ? (x2 - x1) / len : 1, uy = len > 0 ? (y2 - y1) / len : 0;
  // From the first pixel's centre to the last's, both ends pixels included.
  x1 += 0.5 - ux / 2, y1 += 0.5 - uy / 2;
  x2 += 0.5 + ux / 2, y2 += 0.5 + uy / 2;
  band(x1, y1, x2, y2, hairline_width(scale_), sdl_color(c, a));
}

// A quad over the segment, `width` across: both ends pushed out half the
// width along the normal. The segment is not empty.
void SdlCanvas::band(double x1, double y1, double x2, double y2, double width,
                     const SDL_Color& col) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
  auto vert = [&](double px, double py) {
    return SDL_Vertex{{static_cast<float>(px), static_cast<float>(py)}, col, {0, 0}};
  };
  const SDL_Vertex v[4] = {vert(x1 + nx, y1 + ny), vert(x2 + nx, y2 + ny), vert(x2 - nx, y2 - ny),
                           vert(x1 - nx, y1 - ny)};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

// The rectangle's edge pixels, as SDL_RenderDrawRectF draws them unscaled,
// each edge a band at least one output pixel thick; the bands meet without
// overlapping, so a translucent outline has no darker corners.
void SdlCanvas::hairline_rect(const SDL_FRect& r) {
  const float t = hairline_width(scale_), e = (t - 1) / 2;
  const float side_h = r.h - 1 - t;
  SDL_FRect edges[4] = {{r.x - e, r.y - e, r.w + 2 * e, t},
                        {r.x - e, r.y + r.h - 1 - e, r.w + 2 * e, t},
                        {r.x - e, r.y - e + t, t, side_h},
                        {r.x + r.w - 1 - e, r.y - e + t, t, side_h}};
  SDL_RenderFillRectsF(renderer_, edges, side_h > 0 ? 4 : 2);
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, double width, Color c, double a) {
  if (!renderer_) return;
  SDL_SetRenderDrawBlendMode(renderer_, sdl_blend());
  if (width <= 1 && scale_ != 1) {
    hairline(x1, y1, x2, y2, c, a);
    return;
  }
  if (width <= 1) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alpha_byte(a));
    SDL_RenderDrawLineF(renderer_, static_cast<float>(x1), static_cast<float>(y1),
                        static_cast<float>(x2), static_cast<float>(y2));
    return;
  }
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len <= 0) return;
  // Never thinner than an output pixel, where it would fall between pixels.
  width = std::max(width, static_cast<double>(hairline_width(scale_)));
  band(x1, y1, x2, y2, width, sdl_color(c, a));
}

void SdlCanvas::circle(double x, double y, double r, Color centre, Color rim, double a,
                       bool outline) {
  if (!renderer_ || r <= 0) return;
  // About one segment per 8 px of rim keeps big circles round and small ones cheap.
  const int n = std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi * r / 8)), 24, 180);
  SDL_SetRenderDrawBlendMode(renderer_, sdl_blend());
  if (outline && scale_ != 1) {
    for (int i = 0; i < n; ++i) {
      const double t0 = 2 * std::numbers::pi * i / n, t1 = 2 * std::numbers::pi * (i + 1) / n;
      hairline(x + r * std::cos(t0), y + r * std::sin(t0), x + r * std::cos(t1),
               y + r * std::sin(t1), rim, a);
    }
    return;
  }
  if (outline) {
    std::vector<SDL_FPoint> pts(n + 1);
    for (int i = 0; i <= n; ++i) {
      const double t = 2 * std::numbers::pi * i / n;
      pts[i] = {static_cast<float>(x + r * std::cos(t)), static_cast<float>(y + r * std::sin(t))};
    }
    SDL_SetRenderDrawColor(renderer_, rim.r, rim.g, rim.b, alpha_byte(a));
    SDL_RenderDrawLinesF(renderer_, pts.data(), n + 1);
    return;
  }
  std::vector<SDL_Vertex> v(n + 1);
  std::vector<int> idx;
  idx.reserve(3 * n);
  v[0] = {{static_cast<float>(x), static_cast<float>(y)}, sdl_color(centre, a), {0, 0}};
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / n;
    v[i + 1] = {{static_cast<float>(x + r * std::cos(t)), static_cast<float>(y + r * std::sin(t))},
                sdl_color(rim, a),
                {0, 0}};
    idx.insert(idx.end(), {0, i + 1, (i + 1) % n + 1});
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), n + 1, idx.data(), static_cast<int>(idx.size()));
}

Color SdlCanvas::pixel(int x, int y) {
  if (!surface_ || !renderer_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
    return colors::black;
  SDL_RenderFlush(renderer_);
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 value;
  std::memcpy(&value, row + x * 4, sizeof value);
  Uint8 r, g, b;
  SDL_GetRGB(value, surface_->format, &r, &g, &b);
  return {r, g, b};
}

bool SdlCanvas::save_png(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!renderer_) return fail(error_.empty() ? "the canvas has no renderer" : error_);
  if (!surface_) return fail("only an offscreen canvas can be saved");
  SDL_RenderFlush(renderer_);
  std::string why;
  if (!write_surface_png(surface_, path, &why)) return fail("cannot write " + path + ": " + why);
  return true;
}
