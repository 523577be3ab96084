#include "platform/gfx/image_decodes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/gfx/png_read.h"

// One start's files decode one after another on a thread of their own, in
// the order the frame first drew them: with the generator's PNGs a whole
// menu's images take a few milliseconds, less than starting a thread for
// each would cost the thread that starts them.
namespace {
struct Batch {
  std::thread thread;
  std::mutex mutex;
  std::condition_variable decoded;
};
}  // namespace

struct ImageDecodes::Decode {
  std::string file, path;
  std::shared_ptr<Batch> batch;
  SDL_Surface* surface = nullptr;  // guarded by the batch's mutex, as `done`
  bool done = false;
};

// The PNG reader is started here, on the thread that makes this, before any
// decode's thread uses it.
ImageDecodes::ImageDecodes() { IMG_Init(IMG_INIT_PNG); }

ImageDecodes::~ImageDecodes() {
  for (auto& d : decodes_)
    if (d->batch->thread.joinable()) d->batch->thread.join();
  for (auto& d : decodes_)
    if (d->surface) SDL_FreeSurface(d->surface);
}

void ImageDecodes::start(const std::string& folder, const std::vector<std::string>& files) {
  auto batch = std::make_shared<Batch>();
  std::vector<Decode*> mine;
  for (const std::string& file : files) {
    if (std::any_of(decodes_.begin(), decodes_.end(),
                    [&](const auto& d) { return d->file == file; }))
      continue;
    auto d = std::make_unique<Decode>();
    d->file = file;
    d->path = folder + "/" + file;
    d->batch = batch;
    mine.push_back(d.get());
    decodes_.push_back(std::move(d));
  }
  if (mine.empty()) return;
  try {
    batch->thread = std::thread([batch, mine] {
      for (Decode* d : mine) {
        SDL_Surface* s = read_plain_png(d->path);
        if (!s) s = IMG_Load(d->path.c_str());
        std::lock_guard lock(batch->mutex);
        d->surface = s;
        d->done = true;
        batch->decoded.notify_all();
      }
      // SDL keeps per-thread data (the last error's text) that only its own
      // threads free at their end.
      SDL_TLSCleanup();
    });
  } catch (const std::system_error&) {
    // No thread to spare: the images decode at their first draw.
    decodes_.resize(decodes_.size() - mine.size());
  }
}

// A decode still running is waited for by its take.
bool ImageDecodes::pending() const { return false; }

SDL_Surface* ImageDecodes::take(const std::string& file) {
  for (auto& d : decodes_) {
    if (d->file != file) continue;
    std::unique_lock lock(d->batch->mutex);
    d->batch->decoded.wait(lock, [&] { return d->done; });
    return std::exchange(d->surface, nullptr);
  }
  return nullptr;
}
