#pragma once
// TrueType fonts at a pixel size, shared by every canvas so that the
// headless and the window runs measure text alike.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using FontId = int;

struct TextExtent {
  double width = 0, height = 0;
};
constexpr FontId no_font = -1;

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Loads a font file at a size for the characters first..last (code
  // points). Returns no_font, with a message in last_error(), on failure.
  FontId load(const std::string& path, int size, int first_char, int last_char);
  void release(FontId id);
  bool valid(FontId id) const;

  // Width and height of a single line of text; with no font, an estimate of
  // 0.5 x 30 px per character, so layout code still works.
  double text_width(FontId id, std::string_view utf8) const;
  double text_height(FontId id, std::string_view utf8) const;
  double line_height(FontId id) const;
  // The lines a text breaks into at `wrap` px: at blanks, a word wider than
  // the wrap width on a line of its own; newlines always break; wrap <= 0
  // breaks at newlines only. Every canvas wraps this way.
  std::vector<std::string> wrap_lines(FontId id, std::string_view utf8, double wrap) const;
  // The size of a text wrapped at `wrap` px as a canvas draws it, lines one
  // font line height apart.
  TextExtent text_extent(FontId id, std::string_view utf8, double wrap) const;
  int size(FontId id) const;
  // How far a line's rendered image reaches above the font's ascent: the
  // renderer grows the image for letters taller than the face's ascent (the
  // ring of Å in the display face), so a canvas lifts the image by this much
  // to keep every line on the font's own baseline. 0 for most texts.
  int rise_above_ascent(FontId id, std::string_view line) const;
  bool has_glyph(FontId id, char32_t code) const;
  const std::string& last_error() const { return error_; }

  // The backend's font object (TTF_Font*), for the SDL canvas.
  void* native(FontId id) const;

 private:
  struct Entry;
  std::vector<std::unique_ptr<Entry>> fonts_;
  // Font files by path, read once for all their sizes.
  std::map<std::string, std::shared_ptr<const std::string>> files_;
  std::string error_;
};
