/*
 * Serves banners and interstitials from the game's own sprites, checking that each image decodes
 * before it is used. An interstitial goes through load_interstitial(), interstitial_ready() and
 * show_interstitial(), with at least one draw() after the load starts, since draw() advances the
 * frame counts. The sprite name moves from pending_ to loaded_ to showing_ on the way, while a
 * name that fails goes into broken_.
 */
#include "platform/services/advertising_service.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/runtime/background_job.h"

namespace {
void log_line(const std::string& message) {
  std::fprintf(stderr, "glyphfall: advert: %s\n", message.c_str());
}
}  // namespace

bool image_decodes(const std::string& path, std::string* error) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    *error = "cannot read " + path + ": " + IMG_GetError();
    return false;
  }
  SDL_FreeSurface(s);
  return true;
}

AdvertisingService::AdvertisingService(const SpriteSheet& sprites,
                                       std::function<std::string()> language)
    : sprites_(sprites), language_(std::move(language)) {}

AdvertisingService::~AdvertisingService() {
  // The loader thread is waited for, so it does not outlive the service.
  if (loading_.valid()) loading_.wait();
}

std::string AdvertisingService::sprite_for(const char* kind) const {
  return sprite_for(kind, language_());
}
std::string AdvertisingService::sprite_for(const char* kind, const std::string& language) {
  // Kind "banner" with language "no" gives spr_house_banner_no; "de" gives spr_house_banner_en.
  return std::string("spr_house_") + kind + (language == "no" ? "_no" : "_en");
}

void AdvertisingService::initialise(const std::string& interstitial_unit) {
  interstitial_unit_ = interstitial_unit;
}

void AdvertisingService::add_banner(const std::string& unit, int size_kind) {
  if (unit.empty() || size_kind != 1) return;
  std::string name = sprite_for("banner");
  if (broken_.count(name)) return;
  const SpriteInfo* info = sprites_.find(name);
  // This text is logged when the sprite is unknown; a failed decode replaces it.
  std::string error = "no sprite " + name;
  if (!info || !image_decodes(sprites_.folder() + "/" + info->file, &error)) {
    log_line("no banner: " + error);
    broken_.insert(name);
    return;
  }
  // The name is fixed here, so a later language change shows only after another add_banner(). A
  // failed add leaves an earlier banner in place.
  banner_ = name;
}

int AdvertisingService::banner_width() const {
  const SpriteInfo* info = banner_.empty() ? nullptr : sprites_.find(banner_);
  return info ? info->width : 0;
}
int AdvertisingService::banner_height() const {
  const SpriteInfo* info = banner_.empty() ? nullptr : sprites_.find(banner_);
  return info ? info->height : 0;
}

int AdvertisingService::strip_height() const {
  int h = 0;
  // The taller of the two languages counts: heights 90 and 100 give 100, whichever is being shown.
  for (const char* language : {"en", "no"})
    if (const SpriteInfo* info = sprites_.find(sprite_for("banner", language)))
      h = std::max(h, info->height);
  return h;
}

void AdvertisingService::move_banner(int x, int y) {
  banner_x_ = x;
  banner_y_ = y;
}

void AdvertisingService::remove_banner() { banner_.clear(); }

void AdvertisingService::load_interstitial() {
  // Does nothing without a unit, during a load, or while a loaded interstitial has not been shown
  // yet.
  if (interstitial_unit_.empty() || loading_.valid() || !loaded_.empty()) return;
  std::string name = sprite_for("interstitial");
  if (broken_.count(name)) return;
  const SpriteInfo* info = sprites_.find(name);
  std::string path = info ? sprites_.folder() + "/" + info->file : std::string();
  frames_since_load_ = 0;
  // The job gets copies of the path and name and touches no member, so the other methods may run
  // meanwhile.
  loading_ = start_background_job([path, name] {
    std::string error = "no sprite " + name;
    bool ok = !path.empty() && image_decodes(path, &error);
    if (!ok) log_line("no interstitial: " + error);
    // SDL keeps this thread's error text until told the thread is done.
    SDL_TLSCleanup();
    return ok;
  });
  pending_ = name;
}

bool AdvertisingService::interstitial_ready() {
  // Ready follows the load by at least a frame, as with an advert network.
  if (loading_.valid() && frames_since_load_ > 0 &&
      loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // get() leaves the future invalid, so the result is taken once and a later load can start.
    if (loading_.get())
      loaded_ = pending_;
    else
      broken_.insert(pending_);
  }
  return !loaded_.empty();
}

void AdvertisingService::show_interstitial() {
  if (!interstitial_ready()) return;
  showing_ = loaded_;
  // Each load pays for one showing; the next needs a new load_interstitial().
  loaded_.clear();
  shown_frames_ = interstitial_frames;
}

void AdvertisingService::draw(Canvas& canvas, int display_width, int display_height) {
  // Counted only during a load: even an image decoded at once is not ready until a draw has
  // passed.
  if (loading_.valid()) ++frames_since_load_;
  if (!banner_.empty()) canvas.sprite(banner_, 0, banner_x_, banner_y_, SpriteStyle{});
  if (shown_frames_ > 0) {
    const SpriteInfo* info = sprites_.find(showing_);
    // An unknown sprite counts as display-sized, which puts it at 0, 0. Otherwise a 400 wide image
    // on a 600 wide display starts at x 100, and one wider than the display starts at a negative
    // x.
    const int w = info ? info->width : display_width, h = info ? info->height : display_height;
    canvas.rect(0, 0, display_width, display_height, colors::black, 1, false);
    canvas.sprite(showing_, 0, (display_width - w) / 2, (display_height - h) / 2, SpriteStyle{});
    --shown_frames_;
  }
}
