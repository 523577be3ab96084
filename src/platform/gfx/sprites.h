#pragma once
// The sprite manifest: each sprite is a horizontal strip of equal frames in
// one PNG under assets/sprites, with a size and an origin. A sprite larger
// than a screen keeps each frame in its own PNG instead, so that drawing one
// frame decodes one image.

#include <map>
#include <string>
#include <vector>

struct SpriteInfo {
  std::string name;
  std::string file;  // relative to the sprites folder; the first frame's file when split
  std::vector<std::string> frame_files;  // one file per frame, or empty: one strip
  int frames = 1;
  int width = 0, height = 0;
  int xorigin = 0, yorigin = 0;
  // The frame an image index shows: indices wrap round the frames, both ways.
  int frame_of(int image) const {
    const int n = frames > 0 ? frames : 1;
    return ((image % n) + n) % n;
  }
  // The file that holds `frame` (already wrapped to 0..frames-1) and where
  // in it the frame starts.
  const std::string& file_of(int frame) const {
    return frame_files.empty() ? file : frame_files[frame];
  }
  int x_in_file(int frame) const { return frame_files.empty() ? frame * width : 0; }
};

class SpriteSheet {
 public:
  // Reads manifest.json from the folder; returns false with a message when
  // the file is missing or malformed (the game then draws placeholders).
  bool load(const std::string& folder, std::string* error);
  const SpriteInfo* find(const std::string& name) const;
  const std::string& folder() const { return folder_; }
  const std::map<std::string, SpriteInfo>& all() const { return sprites_; }
  void add(const SpriteInfo& info) { sprites_[info.name] = info; }

 private:
  std::string folder_;
  std::map<std::string, SpriteInfo> sprites_;
};
