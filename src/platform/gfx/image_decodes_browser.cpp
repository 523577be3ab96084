#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

#include <algorithm>

#include "platform/gfx/image_decodes.h"
#include "platform/gfx/owned_surface.h"

// The page's side (dist/web/glyphfall.pre.js): 1 once a decode of the file
// at `path` has started, 0 where the browser has no image decoder.
EM_JS(int, page_image_start, (const char* path),
      { return Module.glyphfallImages.start(UTF8ToString(path)) ? 1 : 0; });
// 0 while decoding; 1 when decoded, with its width, height and byte order
// (page_image_order) in `size`; -1 when it did not decode.
EM_JS(int, page_image_state, (const char* path, int* size),
      { return Module.glyphfallImages.state(UTF8ToString(path), size); });
// Copies the decoded pixels into rows `pitch` bytes apart and forgets them.
EM_JS(void, page_image_copy, (const char* path, void* pixels, int pitch),
      { Module.glyphfallImages.copy(UTF8ToString(path), pixels, pitch); });
// Writes the decoded pixels into the WebGL texture bound now and forgets them.
EM_JS(void, page_image_upload, (const char* path),
      { Module.glyphfallImages.upload(UTF8ToString(path), GLctx); });
EM_JS(void, page_image_forget, (const char* path),
      { Module.glyphfallImages.forget(UTF8ToString(path)); });

namespace {

// The byte orders the page hands over, as the page numbers them
// (WebAssembly is little-endian: bytes B, G, R, X are XRGB8888).
Uint32 page_image_order(int order) {
  switch (order) {
    case 0:
      return SDL_PIXELFORMAT_BGRA32;
    case 1:
      return SDL_PIXELFORMAT_RGBA32;
    case 2:
      return SDL_PIXELFORMAT_XRGB8888;
    case 3:
      return SDL_PIXELFORMAT_XBGR8888;
  }
  return SDL_PIXELFORMAT_UNKNOWN;
}

// A decode the page has not ended by then is left to the first draw.
constexpr double longest_wait_ms = 3000;

}  // namespace

struct ImageDecodes::Decode {
  std::string file, path;
  double started_ms = 0;
};

ImageDecodes::ImageDecodes() { IMG_Init(IMG_INIT_PNG); }

ImageDecodes::~ImageDecodes() {
  for (auto& d : decodes_) page_image_forget(d->path.c_str());
}

struct ImageDecodes::Room {};

void ImageDecodes::keep_room(int, int) {}

void ImageDecodes::start(const std::string& folder, const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    if (std::any_of(decodes_.begin(), decodes_.end(),
                    [&](const auto& d) { return d->file == file; }))
      continue;
    auto d = std::make_unique<Decode>();
    d->file = file;
    d->path = folder + "/" + file;
    d->started_ms = emscripten_get_now();
    if (!page_image_start(d->path.c_str())) return;  // no decoder in this browser
    decodes_.push_back(std::move(d));
  }
}

SDL_Surface* ImageDecodes::take(const std::string& file) {
  for (auto& d : decodes_) {
    if (d->file != file) continue;
    int size[3] = {0, 0, 0};
    SDL_Surface* s = nullptr;
    if (page_image_state(d->path.c_str(), size) == 1) {
      // The page's pixels are written over every byte: the surface's own
      // clearing of them (8 MB for a screen's background) is left out.
      const int pitch = size[0] * 4;
      s = surface_owning(SDL_malloc(static_cast<size_t>(pitch) * size[1]), size[0], size[1], pitch,
                         page_image_order(size[2]));
      if (s) page_image_copy(d->path.c_str(), s->pixels, s->pitch);
    }
    page_image_forget(d->path.c_str());
    return s;
  }
  return nullptr;
}

bool ImageDecodes::pending() const {
  const double now = emscripten_get_now();
  return std::any_of(decodes_.begin(), decodes_.end(), [&](const auto& d) {
    int size[3];
    return now - d->started_ms < longest_wait_ms && page_image_state(d->path.c_str(), size) == 0;
  });
}

bool ImageDecodes::decoded_in_page(const std::string& file, int* width, int* height,
                                   uint32_t* format) const {
  for (const auto& d : decodes_) {
    if (d->file != file) continue;
    int size[3] = {0, 0, 0};
    if (page_image_state(d->path.c_str(), size) != 1) return false;
    *width = size[0];
    *height = size[1];
    *format = page_image_order(size[2]);
    return *format != SDL_PIXELFORMAT_UNKNOWN;
  }
  return false;
}

void ImageDecodes::upload_to_bound_texture(const std::string& file) {
  for (auto& d : decodes_)
    if (d->file == file) page_image_upload(d->path.c_str());
}
