/*
 * Shows the credits and privacy pages as full-screen overlays. Both open through open_page, which
 * creates the page and its close button as separate objects, and close_info_page destroys both
 * kinds together. parent_info_page draws the shared backdrop, frame and title, then hands over to
 * the page's draw_body with the height at which its content starts.
 */
#include "menus/credits_panels.h"

#include <vector>

#include "core/sound.h"
#include "economy/date_check.h"
#include "localisation/dictionary_download.h"
#include "menus/credits.h"

namespace {
// Above the information panel (-400), its links (-500) and its close (-650).
constexpr double depth_page = -800, depth_page_close = -850;
constexpr double page_left = 60, page_top = 100, page_right = 1020, page_bottom = 1820;
constexpr double close_y = 1720;
constexpr double text_width = 880;
constexpr Color page_colour{40, 40, 48};
constexpr Color soft_white{220, 220, 220};
constexpr Color caption_blue{68, 175, 255};

template <class Page>
void open_page(Game& g) {
  // Removing an open page first keeps pages and their close buttons from stacking up.
  close_info_page(g);
  play_sound(g, "sound_button_menu");
  g.rt.create<Page>(540, 960);
  g.rt.create<obj_info_page_close>(540, close_y);
}
}  // namespace

void open_credits_page(Game& g) { open_page<obj_credits_panel>(g); }
void open_privacy_page(Game& g) { open_page<obj_privacy_panel>(g); }

void close_info_page(Game& g) {
  for (auto* p : g.rt.all<parent_info_page>()) g.rt.destroy(p);
  for (auto* c : g.rt.all<obj_info_page_close>()) g.rt.destroy(c);
}

void parent_info_page::on_create() { depth = depth_page; }

void parent_info_page::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.85, false);
  canvas.rect(page_left, page_top, page_right, page_bottom, page_colour, 1, false);
  canvas.rect(page_left, page_top, page_right, page_bottom, soft_white, 1, true);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(540, page_top + 80, title());
  draw_body(canvas, page_top + 170);
}

const std::string& obj_credits_panel::title() const { return game().TXT_CREDITS; }

void obj_credits_panel::draw_body(Canvas& canvas, double top) {
  Game& g = game();
  double y = top;
  for (const Credit& c : credits()) {
    canvas.set_text(g.font_arial_30, caption_blue);
    canvas.draw_text(540, y, credit_part_caption(g, c.part));
    canvas.set_text(g.font_arial_45, colors::white);
    canvas.draw_text(540, y + 50, c.work);
    canvas.set_text(g.font_arial_30, soft_white);
    canvas.draw_text_ext(540, y + 110, std::string(c.spdx) + "  \xC2\xA9 " + c.copyright, -1,
                         text_width);
    // Fixed row height: from a top of 270 the sixth row starts at 1410 and ends at 1638, above the
    // close button at 1720. A seventh would run into the button.
    y += 228;
  }
}

const std::string& obj_privacy_panel::title() const { return game().TXT_PRIVACY_POLICY; }

void obj_privacy_panel::draw_body(Canvas& canvas, double top) {
  Game& g = game();
  // Top alignment makes y the upper edge of a paragraph, which the advance by measured height
  // below relies on.
  canvas.set_text(g.font_arial_30, soft_white, 1, HAlign::center, VAlign::top);
  std::vector<const std::string*> paragraphs = {&g.TXT_PRIVACY_DEVICE, &g.TXT_PRIVACY_CLOUD,
                                                &g.TXT_PRIVACY_ADS};
  // Only a copy that names a host asks one for anything.
  if (!time_host().empty() || !dlc_host().empty()) paragraphs.push_back(&g.TXT_PRIVACY_HOSTS);
  paragraphs.push_back(&g.TXT_PRIVACY_NOTHING_ELSE);
  double y = top + 40;
  for (const std::string* p : paragraphs) {
    canvas.draw_text_ext(540, y, *p, -1, text_width);
    // Measured with the same font and width as the drawing, so wrapped translations don't overlap:
    // a paragraph 120 high moves y down by 170.
    y += 50 + canvas.fonts().text_extent(canvas.font, *p, text_width).height;
  }
}

void obj_info_page_close::on_create() {
  // The base runs first, so that the depth set here is the one that stays.
  parent_panel_close::on_create();
  depth = depth_page_close;
}

void obj_info_page_close::close() {
  play_sound(game(), "sound_button_menu");
  close_info_page(game());
}
