#include "platform/device/share.h"

#include <emscripten.h>

// clang-format off
// 1: the share sheet opened; 2: the clipboard written (asynchronously, so a
// refusal is only logged); 0: neither is offered.
EM_JS(int, page_share_text, (const char* utf8), {
  const text = UTF8ToString(utf8);
  if (navigator.share) {
    navigator.share({text: text}).catch(function(e) { console.log("share: " + e); });
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).catch(function(e) { console.log("clipboard: " + e); });
    return 2;
  }
  return 0;
});
// clang-format on

namespace {
std::string last_shared;
}

ShareWay share_text(const std::string& text) {
  last_shared = text;
  switch (page_share_text(text.c_str())) {
    case 1:
      return ShareWay::share_sheet;
    case 2:
      return ShareWay::clipboard;
    default:
      return ShareWay::failed;
  }
}

std::string clipboard_text() { return last_shared; }
