#pragma once
// Writes a picture as an 8-bit RGBA PNG, losslessly and fast: the rows are
// cut into stripes that a few threads filter and deflate in turn (with the
// run encoder of run_deflate.h), each stripe a piece of the one zlib stream
// the file holds, ending on a byte boundary (its checksum joined from the
// stripes'), so any PNG reader reads it as usual.
// A screenshot is written once and read by people and tests: time matters
// more than the last bytes of its size.

#include <cstdint>
#include <string>

// The order of a pixel's four bytes in memory.
enum class PixelBytes { rgba, bgra };

// `pixels` holds `height` rows of `width` pixels, `pitch` bytes apart.
// `stripes` 0 cuts stripes of a few dozen rows; another number cuts that
// many. False with `why`
// set when the file cannot be written (none is left behind then).
bool write_png(const std::string& path, const uint8_t* pixels, int width, int height, int pitch,
               PixelBytes order, std::string* why, int stripes = 0);
