#pragma once
// What the game ships and under which licence, in one table: the credits
// panel lists its rows, and the install's copyright file (DEP-5) is written
// from them at build time.

#include <span>
#include <string>

class Game;

// What a row is in the game; the panel names it in the player's language.
enum class CreditPart {
  game,
  display_font,
  text_font,
  english_words,
  definitions,
  norwegian_words
};

struct Credit {
  CreditPart part;
  const char* work;       // its own name
  const char* files;      // DEP-5 Files: the install's files, under its prefix
  const char* copyright;  // DEP-5 Copyright: the holders
  const char* licence;    // DEP-5 short licence name
  const char* spdx;       // the licence as the panel shows it
  // The full licence text in the assets (the Debian package's copyright
  // file it came with); none for the game's own, whose text is LICENSE.
  const char* licence_file;
  const char* source;  // the Debian package it is taken from; "" for ours
};

std::span<const Credit> credits();

// The caption of a row's part in the current language.
const std::string& credit_part_caption(const Game& game, CreditPart part);

// The copyright file of the install, DEP-5, with every licence in full: the
// files' texts read from `assets_dir`. False (and *why) when one cannot be
// read.
bool write_copyright_text(const std::string& assets_dir, std::string* out, std::string* why);
