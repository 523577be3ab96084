#pragma once
// The advertising service. The desktop has no advert network: it serves the
// game's own house adverts (a banner and an interstitial offering the
// ad-free edition and the other modes), drawn above the scene. Nothing is
// tracked or sent anywhere.

#include <functional>
#include <future>
#include <set>
#include <string>

#include "platform/gfx/canvas.h"
#include "platform/gfx/sprites.h"

class AdvertisingService {
 public:
  // `language` gives the two-letter code of the adverts to show ("no" or
  // English for anything else).
  AdvertisingService(const SpriteSheet& sprites, std::function<std::string()> language);
  ~AdvertisingService();
  AdvertisingService(const AdvertisingService&) = delete;
  AdvertisingService& operator=(const AdvertisingService&) = delete;

  void initialise(const std::string& interstitial_unit);
  // Size kind 1 is the service's only banner: the house banner.
  void add_banner(const std::string& unit, int size_kind);
  int banner_width() const;
  int banner_height() const;
  // The height the house banner needs in any language; 0 without one.
  int strip_height() const;
  void move_banner(int x, int y);
  void remove_banner();
  bool interstitial_ready();
  // Starts loading the interstitial image on a loader thread.
  void load_interstitial();
  void show_interstitial();

  // Once a frame, above the scene: the banner, and the interstitial while it
  // is shown, covering the whole display (the banner too), centred on black.
  void draw(Canvas& canvas, int display_width, int display_height);

  bool banner_shown() const { return !banner_.empty(); }
  bool interstitial_shown() const { return shown_frames_ > 0; }

  static constexpr int interstitial_frames = 60;  // two seconds at 30 frames per second

 private:
  std::string sprite_for(const char* kind) const;  // in the player's language
  static std::string sprite_for(const char* kind, const std::string& language);

  const SpriteSheet& sprites_;
  std::function<std::string()> language_;
  std::string interstitial_unit_;
  std::string banner_;  // sprite of the banner in place; empty: none
  int banner_x_ = 0, banner_y_ = 0;
  std::future<bool> loading_;
  int frames_since_load_ = 0;
  std::string pending_;  // sprite being loaded
  std::string loaded_;   // sprite of the ready interstitial; empty: none ready
  std::string showing_;
  int shown_frames_ = 0;
  // Images found missing or damaged: not tried again in this run.
  std::set<std::string> broken_;
};

// Whether the image file decodes as a picture; false with a message in
// `error` when it is missing or damaged.
bool image_decodes(const std::string& path, std::string* error);
