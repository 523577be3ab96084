#include "platform/gfx/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <optional>

#include "platform/files/file_area.h"
#include "platform/files/text_lines.h"
#include "platform/gfx/utf8.h"

// Without a font, text is measured at 15 px per code point and 30 px per
// line, so layout code still has numbers to work with.
namespace {
constexpr double fallback_char_width = 15;
constexpr double fallback_line_height = 30;

// SDL_ttf starts once and stays up for the process, so no font can outlive it.
bool ttf_started() {
  static const bool started = TTF_Init() == 0;
  return started;
}

}  // namespace

struct FontLibrary::Entry {
  TTF_Font* font = nullptr;
  std::shared_ptr<const std::string> bytes;  // the file, read by the font while it is open
  int size = 0;
  int first_char = 0, last_char = 0;  // informational: every glyph of the file is usable
};

FontLibrary::FontLibrary() {
  if (!ttf_started()) error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
}

FontLibrary::~FontLibrary() {
  for (auto& e : fonts_)
    if (e) TTF_CloseFont(e->font);
}

FontId FontLibrary::load(const std::string& path, int size, int first_char, int last_char) {
  if (!ttf_started()) {
    error_ = "cannot load " + path + ": SDL_ttf did not start";
    return no_font;
  }
  if (size <= 0) {
    error_ = "font size must be positive: " + path;
    return no_font;
  }
  // Each size of a face reads the same file: it is read once, and every
  // size reads its tables from memory (in the browser each read of a file
  // is a call out of the program).
  std::shared_ptr<const std::string>& bytes = files_[path];
  if (!bytes) {
    std::optional<std::string> file = read_regular_file(path);
    if (!file) {
      files_.erase(path);
      error_ = "cannot open font " + path + ": the file cannot be read";
      return no_font;
    }
    bytes = std::make_shared<const std::string>(std::move(*file));
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
  if (!f) {
    error_ = "cannot open font " + path + ": " + TTF_GetError();
    return no_font;
  }
  // Ids are never reused, so a cache keyed by id never shows another font's text.
  auto e = std::make_unique<Entry>();
  e->font = f;
  e->bytes = bytes;
  e->size = size;
  e->first_char = first_char;
  e->last_char = last_char;
  fonts_.push_back(std::move(e));
  return static_cast<FontId>(fonts_.size() - 1);
}

void FontLibrary::release(FontId id) {
  if (!valid(id)) return;
  TTF_CloseFont(fonts_[id]->font);
  fonts_[id].reset();
}

bool FontLibrary::valid(FontId id) const {
  return id >= 0 && static_cast<size_t>(id) < fonts_.size() && fonts_[id] != nullptr;
}

double FontLibrary::text_width(FontId id, std::string_view utf8) const {
  double widest = 0;
  for (std::string_view line : split_lines(utf8)) {
    double w = 0;
    if (!valid(id)) {
      w = fallback_char_width * static_cast<double>(utf8_length(line));
    } else if (!line.empty()) {
      int pw = 0, ph = 0;
      if (TTF_SizeUTF8(fonts_[id]->font, std::string(line).c_str(), &pw, &ph) == 0) w = pw;
    }
    widest = std::max(widest, w);
  }
  return widest;
}

double FontLibrary::text_height(FontId id, std::string_view utf8) const {
  double lines = static_cast<double>(split_lines(utf8).size());
  if (!valid(id)) return fallback_line_height * lines;
  return TTF_FontHeight(fonts_[id]->font) + (lines - 1) * line_height(id);
}

double FontLibrary::line_height(FontId id) const {
  if (!valid(id)) return fallback_line_height;
  return TTF_FontLineSkip(fonts_[id]->font);
}

// Greedy: a line takes words while it fits; a word wider than the wrap width
// gets a line of its own.
std::vector<std::string> FontLibrary::wrap_lines(FontId font, std::string_view text,
                                                 double wrap) const {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
    if (wrap <= 0) {
      lines.emplace_back(para);
    } else {
      std::string current;
      bool has_word = false;
      size_t pos = 0;
      while (pos <= para.size()) {
        size_t sp = para.find(' ', pos);
        std::string_view word = para.substr(pos, sp == std::string_view::npos ? sp : sp - pos);
        std::string candidate = has_word ? current + " " + std::string(word) : std::string(word);
        if (has_word && text_width(font, candidate) > wrap) {
          lines.push_back(current);
          current = std::string(word);
        } else {
          current = std::move(candidate);
        }
        has_word = true;
        if (sp == std::string_view::npos) break;
        pos = sp + 1;
      }
      lines.push_back(current);
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

TextExtent FontLibrary::text_extent(FontId id, std::string_view utf8, double wrap) const {
  const std::vector<std::string> lines = wrap_lines(id, utf8, wrap);
  TextExtent e;
  for (const std::string& line : lines) e.width = std::max(e.width, text_width(id, line));
  const double first = valid(id) ? TTF_FontHeight(fonts_[id]->font) : fallback_line_height;
  e.height = first + static_cast<double>(lines.size() - 1) * line_height(id);
  return e;
}

int FontLibrary::rise_above_ascent(FontId id, std::string_view line) const {
  if (!valid(id)) return 0;
  TTF_Font* f = fonts_[id]->font;
  const int ascent = TTF_FontAscent(f);
  int top = ascent;
  for (char32_t c : utf8_decode(line)) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) == 0)
      top = std::max(top, maxy);
  }
  return top - ascent;
}

int FontLibrary::size(FontId id) const { return valid(id) ? fonts_[id]->size : 0; }

bool FontLibrary::has_glyph(FontId id, char32_t code) const {
  return valid(id) && TTF_GlyphIsProvided32(fonts_[id]->font, static_cast<Uint32>(code)) != 0;
}

void* FontLibrary::native(FontId id) const { return valid(id) ? fonts_[id]->font : nullptr; }
