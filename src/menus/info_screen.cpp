/*
 * Opens, draws and closes the information panel. A tap on the info button sets the textbox flag
 * and creates the panel, its links and its close button as separate objects; a second tap or the
 * close button destroys them together and clears the flag. The links share a base that draws the
 * caption and turns a tap into follow().
 */
#include "menus/info_screen.h"

#include "core/advertising.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "menus/credits_panels.h"

namespace {
constexpr Color link_blue{68, 175, 255};
// The panel's centre: low enough that its top edge clears the info button.
constexpr double info_y = 1020;
// The version line and the close button, at the foot of the panel.
constexpr double version_dy = 380, close_dy = 460;

template <class T>
void destroy_all(Runtime& rt) {
  for (auto* i : rt.all<T>()) rt.destroy(i);
}

// Both ways of closing end here, so whatever the info button's tap creates has to be destroyed
// here too, or it would stay behind on the settings screen. A page opened from a link closes as
// well.
void close_info_panel(Game& g) {
  g.textbox = 0;
  if (auto* b = g.rt.first<obj_button_info>()) b->depth = 0;
  destroy_all<obj_buy_standard_version>(g.rt);
  destroy_all<obj_info_splash>(g.rt);
  destroy_all<obj_privacy_policy>(g.rt);
  destroy_all<obj_credits>(g.rt);
  destroy_all<obj_info_close>(g.rt);
  close_info_page(g);
}
}  // namespace

void obj_button_info::on_create() {
  depth = 0;
  mask = {-45, -45, 45, 45};
}

void obj_button_info::on_tap(double, double) {
  Game& g = game();
  bool panel = runtime().count<obj_info_splash>() > 0;
  // The flag and the panel must agree: with another text box open (flag set, no panel) the tap
  // does nothing.
  if (g.textbox == 0 && !panel) {
    play_sound(g, "sound_button_menu");
    g.textbox = 1;
    depth = -700;  // above the panel while it is open
    if (g.ads == "ads" && store_link_named())
      runtime().create<obj_buy_standard_version>(540, info_y + 310);
    runtime().create<obj_info_splash>(540, info_y);
    runtime().create<obj_privacy_policy>(540, info_y + 230);
    runtime().create<obj_credits>(540, info_y - 400);
    runtime().create<obj_info_close>(540, info_y + close_dy);
  } else if (g.textbox == 1 && panel) {
    close_info_panel(g);
  }
}

void obj_info_close::close() {
  play_sound(game(), "sound_button_menu");
  close_info_panel(game());
}

void obj_button_info::on_draw(Canvas& canvas) { canvas.draw_sprite("spr_button_info", 1, x, y); }

void obj_info_splash::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_info_panel", 0, x, y, 1, 1, 0, colors::white, 0.8);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(x, y - 500, g.TXT_INFORMATION);
  canvas.draw_text(x, y - 280, g.TXT_DISCLAIMER);
  canvas.font = g.font_arial_30;
  canvas.draw_text_ext(x, y - 160, g.TXT_DISCLAIMER_DESC, -1, 900);
  // This follows the edition alone, while the buy link also needs a named store, so the note can
  // appear without the link.
  if (g.ads == "ads") {
    canvas.font = g.font_arial_45;
    canvas.draw_text(x, y + 40, g.TXT_ADVERTISEMENT);
    canvas.font = g.font_arial_30;
    canvas.draw_text_ext(x, y + 140, g.TXT_ADVERTISEMENT_DESC, -1, 900);
  }
  canvas.font = g.font_arial_30;
  canvas.draw_text(x, y + version_dy, "Glyphfall " GLYPHFALL_VERSION);
}

void parent_info_link::on_create() {
  depth = -500;
  // The tap area is 500 x 70 whatever the caption's length. The two lower links stand 80 px apart,
  // so their areas stay 10 px clear of each other.
  mask = {-250, -35, 250, 35};
}

void parent_info_link::on_tap(double, double) { follow(); }

void parent_info_link::on_draw(Canvas& canvas) {
  canvas.set_text(game().font_arial_30, link_blue);
  canvas.draw_text(x, y, button_title);
  // Measured in the font set above: a caption 200 px wide is underlined from x - 100 to x + 100.
  double w = canvas.text_width(button_title);
  canvas.line(x - w / 2, y + 17, x + w / 2, y + 17, 2, link_blue, 1);
}

void parent_info_link::describe(FieldSink& s) const { s.field("button_title", button_title); }

void obj_credits::on_create() {
  parent_info_link::on_create();
  button_title = game().TXT_CREDITS;
}
void obj_credits::follow() { open_credits_page(game()); }

void obj_privacy_policy::on_create() {
  parent_info_link::on_create();
  button_title = game().TXT_PRIVACY_POLICY;
}
void obj_privacy_policy::follow() { open_privacy_page(game()); }

void obj_buy_standard_version::on_create() {
  parent_info_link::on_create();
  button_title = game().TXT_BUY_STANDARD_VERSION;
}
void obj_buy_standard_version::follow() { game().plat.open_link(ad_free_store_link()); }
