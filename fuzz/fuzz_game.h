#pragma once
// What the fuzz targets share: one headless game per fuzzing process on a
// temporary data folder, sealed with a fixed save key so the seed files
// stay readable, and a way to hand the input bytes to a file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/kit.h"

// The save key every fuzzing run uses; the seed saves are sealed with it.
inline constexpr const char* fuzz_save_key =
    "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

// The game, made on first use with every tutorial seen.
Kit& fuzz_kit();
std::string fuzz_text(const uint8_t* data, size_t size);
void write_fuzz_file(const std::string& path, const std::string& bytes);
// Removes the files the game kept aside ("*.unreadable*"), so a long run
// does not pile them up.
void remove_kept_files(Kit& kit);
