/*
 * Runs a tutorial scene from opening to closing. Creation sets the pause flag and makes the two
 * page buttons; the buttons change the scene's page, and the last page's OK closes it through
 * textbox_close. Destruction lifts the pause, records the tutorial as seen, removes the buttons
 * and announces the event. Scene and buttons know each other only by id and look each other up
 * when needed, so neither is left with a dangling pointer.
 */
#include "tutorials/parent_tutorial.h"

#include "core/game.h"
#include "core/sound.h"
#include "tutorials/tutorial_pages.h"

namespace {
constexpr double depth_tutorial = -400;
constexpr double depth_tutorial_button = -500;
}  // namespace

void parent_tutorial::on_create() {
  depth = depth_tutorial;
  page = 1;
  game().pause_tutorial = 1;
  auto* next = runtime().create<obj_tutorial_button_next>(780, 1380);
  auto* back = runtime().create<obj_tutorial_button_back>(300, 1380);
  next->scene = back->scene = id;
  next_button = next->id;
  back_button = back->id;
}

void parent_tutorial::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_inventory_splash", 0, x, y, 1, 1, 0, colors::white, 0.8);
  canvas.set_text(g.font_arial_30, colors::white);
  // In the panel's top right corner, clear of the screen's own buttons.
  canvas.draw_text(x + 420, y - 650, std::to_string(page) + "/" + std::to_string(pages));
  draw_tutorial_page(g, canvas, *this);
}

void parent_tutorial::on_destroy() {
  Game& g = game();
  g.pause_tutorial = 0;
  // A number outside the array is not recorded, though the event below is still announced.
  if (tutorial >= 0 && tutorial < max_tutorial_kinds) g.tutorial[tutorial] = 1;
  for (InstanceId button : {next_button, back_button})
    if (Instance* b = runtime().find(button)) runtime().destroy(b);
  // Announced last, so listeners find the pause lifted and the tutorial already marked.
  g.flow.events.announce(g, TutorialSeen{tutorial, true});
}

void parent_tutorial::describe(FieldSink& s) const {
  s.field("tutorial", tutorial);
  s.field("page", page);
  s.field("pages", pages);
  s.field("counter", counter);
  s.field("next_button", next_button);
  s.field("back_button", back_button);
}

void parent_tutorial_button::on_create() {
  depth = depth_tutorial_button;
  mask = {-170, -50, 170, 50};
}

parent_tutorial* parent_tutorial_button::owner() const {
  return runtime().find_as<parent_tutorial>(scene);
}

void parent_tutorial_button::on_draw(Canvas& canvas) {
  // Refreshed here as well as on each step, so a page turned in between is drawn with the right
  // title.
  refresh();
  if (!visible) return;
  canvas.draw_sprite("spr_textbox_button", image, x, y);
  canvas.set_text(game().font_arial_45, colors::white);
  canvas.draw_text(x, y, button_title);
}

void parent_tutorial_button::describe(FieldSink& s) const {
  s.field("scene", scene);
  s.field("button_title", button_title);
  s.field("image", image);
}

void obj_tutorial_button_next::refresh() {
  Game& g = game();
  parent_tutorial* t = owner();
  bool last = t && t->page >= t->pages;
  button_title = last ? g.TXT_OK : g.TXT_NEXT;
  image = last ? 1 : 0;
}

void obj_tutorial_button_next::on_user_event(int event) {
  parent_tutorial* t = owner();
  if (event != tap_event || !t) return;
  if (t->page >= t->pages) {
    on_back();
    return;
  }
  ++t->page;
  play_sound(game(), "sound_button_menu");
}

// Reached from the last page's OK and from the back key on any page.
void obj_tutorial_button_next::on_back() {
  parent_tutorial* t = owner();
  if (!t) return;
  // Leaves page one past the end before closing, 4 for a tutorial of three pages.
  t->page = t->pages + 1;
  play_sound(game(), "sound_confirmation_positive");
  textbox_close(game());  // removes the tutorial
}

bool obj_tutorial_button_next::on_key(const KeyPress& press) {
  if (!press.is_return() || !owner()) return false;
  on_user_event(tap_event);
  return true;
}

void obj_tutorial_button_back::refresh() {
  parent_tutorial* t = owner();
  button_title = game().TXT_BACK_LOWER;
  image = 0;
  visible = t && t->page > 1;
}

void obj_tutorial_button_back::on_user_event(int event) {
  parent_tutorial* t = owner();
  // visible changes only at a refresh, so the page is tested too; otherwise a second quick tap
  // could turn page 1 to 0.
  if (event != tap_event || !t || !visible || t->page <= 1) return;
  --t->page;
  play_sound(game(), "sound_button_menu", 0.9);
}
