/*
 * Runs the screen where the player completes bingo words from collected letters. Word records
 * outlive scenes, so on entering this one each record of the current language turns itself into a
 * row and creates its buttons, which point back to it through origin. The controller holds the
 * scroll offset that places the rows, and also the word, colour and record a yes/no dialog is
 * asking about. g.textbox is the shared lock: while it is non-zero, row buttons refuse taps. The
 * inventory dialog sets it on opening and clears it on closing.
 */
#include "economy/collection_screen.h"

#include <algorithm>

#include "core/answers.h"
#include "core/game.h"
#include "core/scene_names.h"
#include "core/sound.h"
#include "economy/bingo.h"
#include "economy/collectible.h"
#include "tutorials/tutorial_schedule.h"
#include "ui/back_button.h"
#include "ui/draw_routines.h"
#include "ui/scroll.h"
#include "wordplay/board.h"

namespace {
// The third and lowest row in the window: 760 + 2 * 200 = 1160.
constexpr double last_row_y = collection_first_row_y + 2 * collection_row_step;
constexpr double confirm_x[bingo_colors] = {360, 450, 540, 630, 720};
constexpr double refresh_x = 810;
// Low enough that the page arrows and the bag button, at y 1500, lie on it.
constexpr double splash_x = 540, splash_y = 880;
const Color grey{102, 102, 102};
// The screen's texts stand on the light background, as the title does.
const Color dark_text{64, 64, 64};

int word_rows(Game& g) { return static_cast<int>(g.bingo_list[g.language].size()); }

bool on_screen(const Runtime& rt) { return rt.scene() == room::collection; }

// Returns a pointer to a member, not the text itself, so callers read the name through their Game
// as g.*color_name(color). A colour out of range is clamped.
const std::string Texts::*color_name(int color) {
  static const std::string Texts::*const names[bingo_colors] = {
      &Texts::TXT_PURPLE, &Texts::TXT_YELLOW, &Texts::TXT_BLUE, &Texts::TXT_ORANGE,
      &Texts::TXT_GREEN};
  return names[std::clamp(color, 0, bingo_colors - 1)];
}

double row_y(int pos) { return collection_first_row_y + collection_row_step * pos; }

// Shared by the bag's second tap and the back key. All of it belongs together: the lock is
// released, the bag drops back to its normal depth, and the splash and both page arrows go.
void close_inventory(Game& g) {
  g.textbox = 0;
  if (auto* bag = g.rt.first<obj_button_inventory>()) bag->depth = 0;
  for (auto* s : g.rt.all<obj_inventory_splash>()) g.rt.destroy(s);
  for (auto* b : g.rt.all<parent_inventory_page>()) g.rt.destroy(b);
}
}  // namespace

const ScrollList collection_list{
    .offsets = owner_offsets<obj_collectibles>,
    .step = collection_row_step,
    .window = 3 * collection_row_step,
    .rows = word_rows,
    .nudge_when_short = true,
};

// Records can ask for the offset without checking for the controller; with none present the list
// counts as unscrolled.
double collection_scroll(Game& g) {
  auto* owner = g.rt.first<obj_collectibles>();
  return owner ? owner->current_scroll : 0;
}

// Matches on the common parent class, so the five colour buttons and the refresh button of the
// record go together.
void remove_record_buttons(Game& g, InstanceId record) {
  for (auto* b : g.rt.all<parent_collectibles_button>())
    if (b->origin == record) g.rt.destroy(b);
}

void remove_refresh_buttons(Game& g) {
  for (auto* b : g.rt.all<obj_collectibles_refresh>()) g.rt.destroy(b);
}

// --- The records as rows ---------------------------------------------------

void obj_collectible::on_scene_start() {
  // Records persist across scenes, so every scene start has to decide anew whether this one is a
  // row; other scenes and the other language park it off screen.
  Game& g = game();
  if (!on_screen(runtime()) || lang != g.language) {
    visible = false;
    x = y = -500;
    return;
  }
  visible = true;
  x = 540;
  y = row_y(pos);
  // ready is a stored result that changes only in this event, so it is recomputed before the new
  // buttons draw from it.
  on_user_event(bingo_recheck_event);
  // The buttons know their row only through origin; on_end_step uses that link to move them and
  // the tap handlers use it to find the word.
  for (int k = 0; k < bingo_colors; ++k) {
    auto* b = runtime().create<obj_collectibles_confirm>(confirm_x[k], y + collection_buttons_dy);
    b->color = k;
    b->origin = id;
  }
  // give_daily_bonus sets refresh_words back to 0, which brings this button back at the next scene
  // start.
  if (g.refresh_words < 1)
    runtime().create<obj_collectibles_refresh>(refresh_x, y + collection_buttons_dy)->origin = id;
}

void obj_collectible::on_scene_end() {
  visible = false;
  x = y = -500;
}

// Runs after the step in which the controller eases the scroll, so rows and buttons follow the
// same frame's offset. With a scroll of 200 the row at pos 2 stands at 760 + 400 - 200 = 960 and
// its buttons at 1000.
void obj_collectible::on_end_step() {
  if (!visible || !on_screen(runtime())) return;
  y = row_y(pos) - collection_scroll(game());
  for (auto* b : runtime().all<parent_collectibles_button>())
    if (b->origin == id) b->y = y + collection_buttons_dy;
}

void obj_collectible::on_user_event(int event) {
  if (event != bingo_recheck_event) return;
  for (int k = 0; k < bingo_colors; ++k) ready[k] = inventory_has_bingo(game(), word, k);
}

void obj_collectible::on_destroy() {
  // Only a word removed while it shows as a row leaves a mark; a record destroyed in another scene
  // or language goes silently.
  if (!visible || !on_screen(runtime())) return;
  auto* mark = runtime().create<obj_bingo_complete_mark>(x - 300, y + 50);
  mark->base_y = y + 50;
}

void obj_collectible::on_draw(Canvas& canvas) {
  if (!visible) return;
  // Rows near the edges of the window fade, and a fully faded one is not drawn at all.
  double a = list_row_alpha(y, collection_first_row_y, last_row_y, collection_row_step);
  if (a <= 0) return;
  canvas.set_text(game().font_orator_60, dark_text, a);
  canvas.draw_text(x, y - 30, word);
}

void obj_collectible::describe(FieldSink& s) const {
  GameObject::describe(s);
  s.field("word", word);
  s.field("pos", pos);
  s.field("lang", lang);
  for (int k = 0; k < bingo_colors; ++k) s.field("ready_" + std::to_string(k), ready[k]);
}

// --- The controller --------------------------------------------------------

void obj_collectibles::on_scene_start() {
  // Both offsets are reset together; a leftover target would make the list glide away from the top
  // on entry.
  current_scroll = target_scroll = 0;
  check_tutorial(game(), trigger_screen, screen_collection);
}

void obj_collectibles::on_step() {
  // Easing pauses while a swipe is in progress, so that it does not pull against the swipe.
  if (game().swiping == 0) current_scroll = ease_scroll(current_scroll, target_scroll);
}

void obj_collectibles::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.set_text(g.font_orator_40, dark_text);
  canvas.draw_text(540, 1350,
                   g.TXT_WORDS_COMPLETED + " " + std::to_string(g.bingo_words[g.language]));
  if (g.bingo_list[g.language].empty()) {
    canvas.draw_sprite("spr_confused", 0, 540, 860);
    canvas.set_text(g.font_arial_45, dark_text);
    canvas.draw_text_ext(540, 1060, g.TXT_BINGO_NO_WORDS, -1, 720);
  }
}

void obj_collectibles::describe(FieldSink& s) const {
  s.field("current_scroll", current_scroll);
  s.field("target_scroll", target_scroll);
  s.field("word", word);
  s.field("color", color);
  s.field("origin", static_cast<double>(origin));
}

// --- The row buttons -------------------------------------------------------

void parent_collectibles_button::describe(FieldSink& s) const {
  parent_tappable::describe(s);
  s.field("origin", static_cast<double>(origin));
}

bool parent_collectibles_button::tappable_now() {
  Game& g = game();
  // An open dialog or blocked list input refuses the tap before the position is looked at.
  if (g.textbox != 0 || list_input_blocked(g)) return false;
  // Rows scrolled out of the window refuse taps.
  double row = y - collection_buttons_dy;
  // The window reaches half a row beyond the first and last row: 760 - 100 = 660 is still
  // accepted, 1160 + 100 = 1260 is not.
  return row >= collection_first_row_y - collection_row_step / 2 &&
         row < last_row_y + collection_row_step / 2;
}

void obj_collectibles_confirm::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || !tappable_now()) return;
  auto* record = runtime().find_as<obj_collectible>(origin);
  auto* panel = runtime().first<obj_collectibles>();
  // The record may have been destroyed since the button was made, so it is looked up by id at each
  // tap.
  if (!record || !panel) return;
  play_sound(g, "sound_button_menu");
  // Asks the inventory itself, not the stored ready value; 1 means the colour's stock covers the
  // whole word.
  if (inventory_has_bingo(g, record->word, color) >= 1) {
    // The choice is kept in the controller while the question is open. No letters are spent here.
    panel->word = record->word;
    panel->color = color;
    panel->origin = origin;
    g.text_button = 1;
    g.text_answer = AnswerCode::plain;
    textbox_open(g, g.TXT_BINGO_CONFIRM_PROMPT, textbox_yes_no,
                 g.TXT_BINGO_CONFIRM_PROMPT_DESC_PART_1 + g.*color_name(color) +
                     g.TXT_BINGO_CONFIRM_PROMPT_DESC_PART_2,
                 ReturnAnswers::no);
  } else {
    // Both dialogs use the plain answer code; text_button is 1 for the question and 0 for this
    // notice, which asks for no choice.
    g.text_button = 0;
    g.text_answer = AnswerCode::plain;
    textbox_open(g, g.TXT_BINGO_NOT_ENOUGH_LETTERS, textbox_ok,
                 g.TXT_BINGO_NOT_ENOUGH_LETTERS_DESC);
  }
}

void obj_collectibles_confirm::on_draw(Canvas& canvas) {
  auto* record = runtime().find_as<obj_collectible>(origin);
  if (!record) return;
  double a = list_row_alpha(y - collection_buttons_dy, collection_first_row_y, last_row_y,
                            collection_row_step);
  if (a <= 0) return;
  // color indexes the record's array directly, so it is clamped first.
  double ready = record->ready[std::clamp(color, 0, bingo_colors - 1)];
  Color shade = get_subcolor(game(), color, 1);
  canvas.alpha = a;
  if (ready >= 1) {
    draw_rect_endrounded(canvas, x - 30, x + 30, x + 30, y - 30, y + 30, 10, shade);
    canvas.draw_sprite_ext("spr_check_60x60", 0, x, y, 1, 1, 0, colors::white, a);
  } else {
    // A grey plate with the coloured share laid over it from the left: ready 0.5 fills x - 30 to
    // x, half of the 60 pixels.
    draw_rect_endrounded(canvas, x - 30, x + 30, x + 30, y - 30, y + 30, 10, grey);
    draw_rect_endrounded(canvas, x - 30, x + 30, x - 30 + ready * 60, y - 30, y + 30, 10, shade);
  }
  // The canvas alpha is shared state; left as it was, it would fade whatever is drawn next.
  canvas.alpha = 1;
}

void obj_collectibles_confirm::describe(FieldSink& s) const {
  parent_collectibles_button::describe(s);
  s.field("color", color);
}

void obj_collectibles_refresh::on_user_event(int event) {
  Game& g = game();
  // refresh_words is tested again at the tap, as the button itself was created at scene start.
  if (event != tap_event || !tappable_now() || g.refresh_words >= 1) return;
  auto* panel = runtime().first<obj_collectibles>();
  if (!panel) return;
  play_sound(g, "sound_button_menu");
  // Only the record is noted; word and color keep their earlier values, and the answer code tells
  // this question from the completion one.
  panel->origin = origin;
  g.text_button = 1;
  g.text_answer = AnswerCode::refresh_bingo_word;
  textbox_open(g, g.TXT_REFRESH_WORD_PROMPT, textbox_yes_no, g.TXT_REFRESH_WORD_PROMPT_DESC,
               ReturnAnswers::no);
}

void obj_collectibles_refresh::on_draw(Canvas& canvas) {
  double a = list_row_alpha(y - collection_buttons_dy, collection_first_row_y, last_row_y,
                            collection_row_step);
  if (a <= 0) return;
  // Two thirds of the 90 pixel sprite is 60, the size of the tap mask.
  canvas.draw_sprite_ext("spr_button_grey_90x90", 0, x, y, 2.0 / 3, 2.0 / 3, 0, colors::white, a);
  canvas.draw_sprite_ext("spr_refresh_60x60", 0, x, y, 0.7, 0.7, 0, colors::white, a);
}

// --- The completion mark ---------------------------------------------------

void obj_bingo_complete_mark::on_step() {
  if (--counter <= 0) runtime().destroy(this);
}

void obj_bingo_complete_mark::on_draw(Canvas& canvas) {
  // Starts 70 above base_y at full opacity (counter 30) and ends 99 above it at 0.13 (counter 1),
  // so it rises one pixel a step while fading.
  canvas.draw_sprite_ext("spr_mission_complete_90x90", 0, x, base_y - (100 - counter), 1, 1, 0,
                         colors::white, (3.0 * counter + 10) / 100);
}

void obj_bingo_complete_mark::describe(FieldSink& s) const {
  GameObject::describe(s);
  s.field("counter", counter);
}

// --- The inventory ---------------------------------------------------------

void obj_button_inventory::on_create() {
  depth = 0;
  mask = {-60, -60, 60, 60};
}

void obj_button_inventory::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event) return;
  // The splash's presence tells the bag's own dialog from any other: with another dialog open the
  // textbox is set but there is no splash, and the tap does nothing.
  bool open = runtime().count<obj_inventory_splash>() > 0;
  if (g.textbox == 0 && !open) {
    play_sound(g, "sound_button_menu");
    g.textbox = 1;
    // Above the dialog, so the same button closes it.
    depth = depth_dialog - 10;
    runtime().create<obj_inventory_splash>(splash_x, splash_y);
    runtime().create<obj_inventory_page_left>(300, 1500);
    runtime().create<obj_inventory_page_right>(780, 1500);
  } else if (g.textbox != 0 && open) {
    close_inventory(g);
  }
}

// Escape closes the dialog as the bag's second tap does.
void obj_inventory_splash::on_back() { close_inventory(game()); }

void obj_button_inventory::on_draw(Canvas& canvas) {
  canvas.draw_sprite_ext("spr_inventory_bag_60x60", 0, x, y, 2, 2, 0, colors::white, 1);
}

void obj_inventory_splash::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_inventory_splash", 0, x, y, 1, 1, 0, colors::white, 1);
  int color = std::clamp(page, 0, bingo_colors - 1);
  canvas.set_text(g.font_arial_45, colors::white);
  // The colour names are written for the middle of a sentence.
  std::string title = g.*color_name(color);
  // Only a plain a-z first byte is raised, so a name starting with a multi-byte character is left
  // intact.
  if (!title.empty() && title[0] >= 'a' && title[0] <= 'z')
    title[0] = static_cast<char>(title[0] - 'a' + 'A');
  canvas.draw_text(x, y - 560, title);
  for (int letter = 0; letter < 26; ++letter) {
    int row = letter / 4, column = letter % 4;
    // Y and Z, alone on the last row, take its middle two places.
    if (row == 6) column += 1;
    // Four columns centred on x, 150 apart: with x 540, A stands at 315 and the shifted Y and Z at
    // 465 and 615.
    double tx = x + (column - 1.5) * 150, ty = y - 420 + row * 150;
    draw_text_pomble_tiles(canvas, tx, ty, std::string(1, static_cast<char>('A' + letter)), 1,
                           color, 1, 0.75);
    canvas.set_text(g.font_orator_30, colors::white);
    canvas.draw_text(tx, ty + 62, std::to_string(g.inventory[color * 26 + letter]));
  }
}

void obj_inventory_splash::describe(FieldSink& s) const {
  parent_modal::describe(s);
  s.field("page", page);
}

void parent_inventory_page::on_create() {
  // The same depth the bag takes while the dialog is open, in front of the splash, so the arrows
  // stay visible and reachable.
  depth = depth_dialog - 10;
  mask = {-60, -60, 60, 60};
}

void parent_inventory_page::on_tap(double, double) {
  auto* splash = runtime().first<obj_inventory_splash>();
  if (!splash) return;
  play_sound(game(), sound_button_scroll);
  // Adding bingo_colors keeps the remainder from going negative: from page 0 the left arrow gives
  // (0 - 1 + 5) % 5 = 4.
  splash->page = (splash->page + step() + bingo_colors) % bingo_colors;
}

void parent_inventory_page::on_draw(Canvas& canvas) {
  // The left arrow is the right one mirrored by a negative x scale.
  canvas.draw_sprite_ext("spr_arrow_right_120x120", 0, x, y, step() > 0 ? 1 : -1, 1, 0,
                         colors::white, 1);
}

// No rows are created here: the persistent records place themselves, with their buttons, when the
// scene starts.
void build_room_collection(Runtime& rt) {
  rt.create<obj_collectibles>(0, 0);
  rt.create<obj_collectibles_scroll_up_10>(990, 700);
  rt.create<obj_collectibles_scroll_up>(990, 830);
  rt.create<obj_collectibles_scroll_down>(990, 1090);
  rt.create<obj_collectibles_scroll_down_10>(990, 1220);
  // The three rows in view: y 660 ... 1260.
  auto* swipe = rt.create<obj_swipe_collectibles>(540, 960);
  swipe->mask = {-360, -300, 360, 300};
  rt.create<obj_button_inventory>(540, 1500);
  rt.create<obj_button_back>(540, 1700);
}
