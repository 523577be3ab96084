#pragma once
// A PNG's width and height as its header gives them, read without decoding
// the picture (the first 24 bytes of the file).

#include <string>

// False when the file cannot be read or does not start as a PNG does.
bool png_size(const std::string& path, int* width, int* height);
