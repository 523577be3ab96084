#include "platform/gfx/image_decodes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/gfx/png_read.h"

// One start's files decode one after another on two threads of their own,
// in the order the frame first drew them: with the generator's PNGs a whole
// menu's images take a few milliseconds, less than starting a thread for
// each would cost the thread that starts them; the second thread keeps a
// loaded machine's scheduler from holding them all up at once.
namespace {
constexpr size_t threads_per_start = 2;

struct Slot {
  std::string path;
  SDL_Surface* surface = nullptr;  // guarded by the batch's mutex, as `done`
  bool done = false;
};

struct Batch {
  std::vector<std::thread> threads;
  std::mutex mutex;
  std::condition_variable decoded;
  std::vector<std::unique_ptr<Slot>> files;
  size_t next = 0;  // the first file no thread has taken up yet
};
}  // namespace

struct ImageDecodes::Room {
  std::mutex mutex;
  void* memory = nullptr;  // from SDL_malloc, until a decode takes it
  size_t bytes = 0;
  ~Room() { SDL_free(memory); }
  // The memory, once, for a picture of the size it was made for.
  void* take(size_t wanted) {
    std::lock_guard lock(mutex);
    return wanted == bytes ? std::exchange(memory, nullptr) : nullptr;
  }
};

struct ImageDecodes::Decode {
  std::string file;
  std::shared_ptr<Batch> batch;
  Slot* slot;  // the batch's
};

// The PNG reader is started here, on the thread that makes this, before any
// decode's thread uses it.
ImageDecodes::ImageDecodes() { IMG_Init(IMG_INIT_PNG); }

ImageDecodes::~ImageDecodes() {
  for (auto& d : decodes_)
    for (std::thread& t : d->batch->threads)
      if (t.joinable()) t.join();
  for (auto& d : decodes_)
    if (d->slot->surface) SDL_FreeSurface(d->slot->surface);
}

void ImageDecodes::keep_room(int width, int height) {
  const size_t bytes = plain_png_room(width, height);
  auto room = std::make_shared<Room>();
  room->memory = SDL_malloc(bytes);
  if (!room->memory) return;
  std::memset(room->memory, 0, bytes);  // its first touch, here
  room->bytes = bytes;
  room_ = std::move(room);
}

void ImageDecodes::start(const std::string& folder, const std::vector<std::string>& files) {
  auto batch = std::make_shared<Batch>();
  size_t added = 0;
  for (const std::string& file : files) {
    if (std::any_of(decodes_.begin(), decodes_.end(),
                    [&](const auto& d) { return d->file == file; }))
      continue;
    auto d = std::make_unique<Decode>();
    d->file = file;
    d->batch = batch;
    batch->files.push_back(std::make_unique<Slot>());
    d->slot = batch->files.back().get();
    d->slot->path = folder + "/" + file;
    decodes_.push_back(std::move(d));
    ++added;
  }
  if (!added) return;
  auto decode_next = [batch, room = room_] {
    std::function<void*(size_t)> room_for;
    if (room) room_for = [&room](size_t bytes) { return room->take(bytes); };
    for (;;) {
      std::unique_lock lock(batch->mutex);
      if (batch->next == batch->files.size()) break;
      Slot* d = batch->files[batch->next++].get();
      lock.unlock();
      SDL_Surface* s = read_plain_png(d->path, room_for);
      if (!s) s = IMG_Load(d->path.c_str());
      lock.lock();
      d->surface = s;
      d->done = true;
      batch->decoded.notify_all();
    }
    // SDL keeps per-thread data (the last error's text) that only its own
    // threads free at their end.
    SDL_TLSCleanup();
  };
  for (size_t i = 0; i < std::min(threads_per_start, added); ++i) {
    try {
      batch->threads.emplace_back(decode_next);
    } catch (const std::system_error&) {
      break;
    }
  }
  // No thread to spare: the images decode at their first draw.
  if (batch->threads.empty()) decodes_.resize(decodes_.size() - added);
}

// A decode still running is waited for by its take.
bool ImageDecodes::pending() const { return false; }

SDL_Surface* ImageDecodes::take(const std::string& file) {
  for (auto& d : decodes_) {
    if (d->file != file) continue;
    std::unique_lock lock(d->batch->mutex);
    d->batch->decoded.wait(lock, [&] { return d->slot->done; });
    return std::exchange(d->slot->surface, nullptr);
  }
  return nullptr;
}

// The desktop's decodes are in the program's memory: take() hands them over.
bool ImageDecodes::decoded_in_page(const std::string&, int*, int*, uint32_t*) const {
  return false;
}

void ImageDecodes::upload_to_bound_texture(const std::string&) {}
