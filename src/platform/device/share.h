#pragma once
// Handing a text to the player's other apps. The desktop copies it to the
// clipboard through SDL, which keeps the text itself where its video driver
// has no clipboard (the offscreen and dummy drivers), so headless runs copy
// too; the browser opens its share sheet where there is one, else writes
// the clipboard.

#include <string>

enum class ShareWay { failed, clipboard, share_sheet };

ShareWay share_text(const std::string& text);
// What the clipboard holds now ("" when it cannot be read); on the web, the
// text last handed over (the page's clipboard is not readable unasked).
std::string clipboard_text();
