#pragma once
// Everything the game asks of the machine, in one bundle: drawing, sound,
// files, time, chance, the device and the web.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/device/random.h"
#include "platform/device/share.h"
#include "platform/files/file_area.h"
#include "platform/files/folder_lock.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/sprites.h"
#include "platform/net/web_download.h"
#include "platform/services/advertising_service.h"
#include "platform/services/online_service.h"

struct Platform {
  std::string assets_dir;  // shipped, read-only
  FileArea files;          // writable
  FolderLock files_lock;   // held on `files` while the game runs
  FontLibrary fonts;
  SpriteSheet sprites;
  std::unique_ptr<Canvas> canvas;  // the canvas frames are drawn on
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Clock> clock;
  Random random;
  DeviceInfo device;
  WebDownloads web;
  OnlineService online{web};                    // sign-in and the cloud copy, over `web`
  std::unique_ptr<AdvertisingService> adverts;  // drawn above the scene
  // Opening a link: the window run opens the browser; headless runs and
  // tests only note the address.
  std::vector<std::string> opened_links;
  std::function<void(const std::string&)> open_link = [this](const std::string& url) {
    opened_links.push_back(url);
  };

  // Sharing a text (platform/device/share.h); tests only note the texts, and
  // the binary hands them to the clipboard or the share sheet.
  std::vector<std::string> shared_texts;
  std::function<ShareWay(const std::string&)> share = [this](const std::string& text) {
    shared_texts.push_back(text);
    return ShareWay::clipboard;
  };
  std::function<std::string()> clipboard = [this] {
    return shared_texts.empty() ? std::string() : shared_texts.back();
  };

  std::string asset(const std::string& relative) const { return assets_dir + "/" + relative; }
};
