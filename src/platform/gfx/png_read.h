#pragma once
// Reads the kind of PNG the sprite generator writes (8 bits a channel, RGBA,
// not interlaced) several times faster than SDL_image: the whole stream
// inflates at once with libdeflate, whose long copies suit the smooth
// backgrounds (a 1080 x 1920 one inflates in about 1 ms against zlib's 17).
// The pixels and their format are SDL_image's own (RGBA32), byte for byte.
// Desktop only: the browser's page decodes its images itself.

#include <cstddef>
#include <functional>
#include <string>

struct SDL_Surface;

// The picture, or null for any other kind of PNG and for a damaged file, so
// that the caller loads it with SDL_image, which reads every kind and says
// what is wrong. The caller frees it. `room`, when given, is asked for the
// memory the picture is read into (the bytes plain_png_room gives): memory
// from SDL_malloc that the picture then owns, or null for memory of its own.
SDL_Surface* read_plain_png(const std::string& path,
                            const std::function<void*(size_t bytes)>& room = nullptr);

// The memory read_plain_png reads a `width` x `height` picture into.
size_t plain_png_room(int width, int height);
