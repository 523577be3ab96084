#pragma once
// PNG files made piece by piece, as a writer other than the game's could
// make them, with every chunk's CRC right: for the reader's tests and its
// fuzz target, which change one piece at a time.

#include <cstdint>
#include <string>

// One chunk: length, type, data, CRC.
void put_png_chunk(std::string* out, const char* type, const std::string& data);

struct PngParts {
  int width = 0, height = 0;
  std::string header_tail = std::string("\x08\x06\x00\x00\x00", 5);  // RGBA, not interlaced
  std::string rows;  // filtered, with their filter bytes
  int level = -1;    // zlib's compression level (-1: its default)
  int idat_chunks = 1;
  std::string between_idats;  // chunks put between the IDAT chunks
  std::string after;          // chunks or bytes after IEND
  std::string png() const;
};
