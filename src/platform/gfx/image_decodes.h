#pragma once
// Images decoded ahead of their first draw: a window's first frame names the
// sprite files it will draw, and each decodes on a thread of its own while
// the window and its renderer are being made; a headless run's screenshot
// has the first frame's images decoded while the run's frames go on. The
// browser's build has no threads: there the page's own image decoder (off
// the page's thread) decodes them while the canvas and its renderer are
// made, and the first frame waits until they are in; a browser without one
// decodes every image at its first draw, as all others.

struct SDL_Surface;

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ImageDecodes {
 public:
  ImageDecodes();
  ~ImageDecodes();
  ImageDecodes(const ImageDecodes&) = delete;
  ImageDecodes& operator=(const ImageDecodes&) = delete;

  // Memory for one picture of `width` x `height`, made and touched here,
  // ahead of the decodes: the first decode of a picture of that size reads
  // into it instead of into fresh memory, whose first touch, for a picture
  // of the screen's size, takes longer than the decode itself. Freed with
  // the decodes when no decode took it. The browser's page decodes into
  // memory of its own.
  void keep_room(int width, int height);
  // Starts decoding each of `files` (names in `folder`), once each.
  void start(const std::string& folder, const std::vector<std::string>& files);
  // The image of `file` decoded here, once its decode has ended; the caller
  // frees it. Null when it was not started here, was taken already or would
  // not load (the caller's own load then says why).
  SDL_Surface* take(const std::string& file);
  // The browser's decodes stay in the page until their first draw: the
  // size and pixel format (SDL's) of `file`'s decoded image, once its decode
  // has ended there; false otherwise, and always on the desktop.
  bool decoded_in_page(const std::string& file, int* width, int* height, uint32_t* format) const;
  // Writes the page's decoded pixels of `file` into the GL texture bound
  // now, of that size and format, and forgets them (no copy into the
  // program's memory: 8 MB for a screen's background).
  void upload_to_bound_texture(const std::string& file);
  // True while decodes started here have not ended and take() could not
  // wait for them (the browser's, which end between frames), for at most a
  // few seconds after their start.
  bool pending() const;

 private:
  struct Decode;
  std::vector<std::unique_ptr<Decode>> decodes_;
  struct Room;
  std::shared_ptr<Room> room_;  // the desktop's
};
