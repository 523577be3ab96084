/*
 * Holds the table of shipped works and turns it into two outputs. credits() hands the rows out for
 * display, with credit_part_caption giving each row's heading in the current language, while
 * write_copyright_text walks the same rows to build a DEP-5 text. For that text field_body puts
 * each licence into the indented form the format asks for, so a row added to the table reaches
 * both outputs.
 */
#include "menus/credits.h"

#include "core/game.h"
#include "platform/files/file_area.h"

namespace {
// The order matters: in DEP-5 the last Files paragraph that matches a file applies, so the "*" row
// has to come first or it would override the rows for single files. Callers of credits() get the
// rows in this order too.
constexpr Credit table[] = {
    {CreditPart::game, "Glyphfall", "*", "2026 the Glyphfall developers", "GPL-3+",
     "GPL-3.0-or-later", "", ""},
    {CreditPart::display_font, "League Spartan", "share/glyphfall/fonts/display.otf",
     "2011-2020 Micah Rich, Caroline Hadilaksono, Tyler Finck", "OFL-1.1", "OFL-1.1",
     "fonts/display.LICENSE", "fonts-league-spartan"},
    {CreditPart::text_font, "Liberation Sans", "share/glyphfall/fonts/arial.ttf",
     "2010 Google Corporation, 2012 Red Hat, Inc.", "OFL-1.1", "OFL-1.1", "fonts/arial.LICENSE",
     "fonts-liberation2"},
    {CreditPart::english_words, "SCOWL (British English)", "share/glyphfall/dict/words-en-GB.zip",
     "2000-2011 Kevin Atkinson and the SCOWL contributors", "SCOWL", "SCOWL",
     "dict/words-en-GB.LICENSE", "wbritish-large"},
    {CreditPart::definitions, "WordNet 3.0", "share/glyphfall/dict/definitions-en-GB.zip",
     "1996-2012 Cognitive Science Laboratory, Princeton University", "WordNet-3.0", "WordNet-3.0",
     "dict/definitions-en-GB.LICENSE", "wordnet-base"},
    {CreditPart::norwegian_words, "spell-norwegian (Bokmål)",
     "share/glyphfall/dict/words-no-NB.zip",
     "2000 Rune Kleveland, 2005-2006 the spell-norwegian maintainers", "GPL-2+", "GPL-2.0-or-later",
     "dict/words-no-NB.LICENSE", "wnorwegian"},
};

const char* const gpl3_notice =
    "This program is free software: you can redistribute it and/or modify it\n"
    "under the terms of the GNU General Public License as published by the Free\n"
    "Software Foundation, either version 3 of the License, or (at your option)\n"
    "any later version.\n"
    "\n"
    "This program is distributed in the hope that it will be useful, but WITHOUT\n"
    "ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or\n"
    "FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for\n"
    "more details.\n"
    "\n"
    "On Debian systems, the complete text of the GNU General Public License\n"
    "version 3 can be found in /usr/share/common-licenses/GPL-3; it is also in\n"
    "the file LICENSE beside this one.\n";

// A text as the body of a DEP-5 field: each line indented by one blank, a
// blank line written as " .".
std::string field_body(const std::string& text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    // A last line without a newline runs to the end of the text; at then lands one past the size
    // and the loop ends.
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    // Trailing blanks go before the test for an empty line, so a line of only spaces also becomes
    // " .". Left as blank it could end the paragraph in the middle of the licence. "a\n \nb"
    // becomes " a\n .\n b\n".
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
      line.pop_back();
    out += line.empty() ? " .\n" : " " + line + "\n";
    at = end + 1;
  }
  while (out.size() >= 3 && out.compare(out.size() - 3, 3, " .\n") == 0) out.resize(out.size() - 3);
  return out;
}
}  // namespace

std::span<const Credit> credits() { return table; }

const std::string& credit_part_caption(const Game& g, CreditPart part) {
  switch (part) {
    case CreditPart::game:
      return g.TXT_CREDITS_GAME;
    case CreditPart::display_font:
      return g.TXT_CREDITS_DISPLAY_FONT;
    case CreditPart::text_font:
      return g.TXT_CREDITS_TEXT_FONT;
    case CreditPart::english_words:
      return g.TXT_CREDITS_ENGLISH_WORDS;
    case CreditPart::definitions:
      return g.TXT_CREDITS_DEFINITIONS;
    // Leaves the switch for the return below it, which also gives every path a string to refer to.
    // A new part needs its own case, or it gets this caption.
    case CreditPart::norwegian_words:
      break;
  }
  return g.TXT_CREDITS_NORWEGIAN_WORDS;
}

bool write_copyright_text(const std::string& assets_dir, std::string* out, std::string* why) {
  // Built in a local string and moved to *out only at the end, so a failed read leaves *out
  // untouched.
  std::string text =
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
      "Upstream-Name: Glyphfall\n";
  for (const Credit& c : table) {
    // The leading newline makes the blank line that separates this paragraph from the one before.
    text += "\nFiles: " + std::string(c.files) + "\nCopyright: " + c.copyright +
            "\nLicense: " + c.licence + "\n";
    // A row that names no licence file gets the short notice instead of a text read from the
    // assets.
    if (*c.licence_file == 0) {
      text += field_body(gpl3_notice);
      text +=
          "Comment: The program, and the sprites, sounds, icons, texts and bingo\n"
          " lists that its own generators make.\n";
      continue;
    }
    const std::string path = assets_dir + "/" + c.licence_file;
    auto licence = read_regular_file(path);
    if (!licence) {
      *why = "cannot read " + path;
      return false;
    }
    // The introduction and the licence pass through field_body together, so the blank line between
    // them is also written as " ." and both stay in the one License field.
    text +=
        field_body("The copyright file of Debian's package " + std::string(c.source) + ", which " +
                   c.work + " is taken from, with its licence in full:\n\n" + *licence);
  }
  *out = std::move(text);
  return true;
}
