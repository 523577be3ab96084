#include "platform/gfx/image_decodes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>
#include <thread>

#include "platform/gfx/png_read.h"

struct ImageDecodes::Decode {
  std::string file;
  std::thread thread;
  SDL_Surface* surface = nullptr;  // written by the thread, read after join
};

// The PNG reader is started here, on the thread that makes this, before any
// decode's thread uses it.
ImageDecodes::ImageDecodes() { IMG_Init(IMG_INIT_PNG); }

ImageDecodes::~ImageDecodes() {
  for (auto& d : decodes_) {
    if (d->thread.joinable()) d->thread.join();
    if (d->surface) SDL_FreeSurface(d->surface);
  }
}

void ImageDecodes::start(const std::string& folder, const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    if (std::any_of(decodes_.begin(), decodes_.end(),
                    [&](const auto& d) { return d->file == file; }))
      continue;
    auto d = std::make_unique<Decode>();
    d->file = file;
    Decode* raw = d.get();
    const std::string path = folder + "/" + file;
    try {
      d->thread = std::thread([raw, path] {
        raw->surface = read_plain_png(path);
        if (!raw->surface) raw->surface = IMG_Load(path.c_str());
      });
    } catch (const std::system_error&) {
      continue;  // no thread to spare: the image decodes at its first draw
    }
    decodes_.push_back(std::move(d));
  }
}

// A decode still running is waited for by its take.
bool ImageDecodes::pending() const { return false; }

SDL_Surface* ImageDecodes::take(const std::string& file) {
  for (auto& d : decodes_) {
    if (d->file != file) continue;
    if (d->thread.joinable()) d->thread.join();
    SDL_Surface* s = d->surface;
    d->surface = nullptr;
    return s;
  }
  return nullptr;
}
