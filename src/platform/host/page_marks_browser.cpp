#include <emscripten.h>

#include "platform/host/page_marks.h"

EM_JS(void, glyphfall_mark, (const char* moment, double ms),
      { Module.glyphfallMark(UTF8ToString(moment), ms); });

namespace {
std::function<std::string()>& state_dump() {
  static std::function<std::string()> dump;
  return dump;
}
}  // namespace

void mark_page(const char* moment, double ms) { glyphfall_mark(moment, ms); }

void offer_state_to_page(std::function<std::string()> dump) { state_dump() = std::move(dump); }

// The page reads it as UTF8ToString(Module._glyphfall_state()); the text
// stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* glyphfall_state() {
  static std::string text;
  text = state_dump() ? state_dump()() : std::string("{}");
  return text.c_str();
}
