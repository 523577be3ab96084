/*
 * Runs the shop screen from list to purchase. The controller builds a row for each article on
 * offer when the scene starts, and the rows follow its scroll offset. A tap on a row opens the
 * purchase dialog, whose object holds the chosen count and total for its buttons to change. Buying
 * takes the cash and announces the purchase, and listeners deliver the goods. The flags shop,
 * shop_help_screen and textbox decide which layer accepts taps, so each opening and closing must
 * keep them in step.
 */
#include "economy/shop.h"

#include <array>
#include <string>
#include <utility>

#include "core/answers.h"
#include "core/game.h"
#include "core/sound.h"
#include "economy/rewards.h"
#include "ui/back_button.h"
#include "powers/powers.h"
#include "tutorials/tutorial_schedule.h"
#include "ui/scroll.h"

// The step equals row_step and the window is three rows of 200, matching first_row_y to
// last_row_y; a change to the row spacing must be made in both places.
const ScrollList shop_list{
    .offsets = owner_offsets<obj_shop>,
    .step = 200,
    .window = 600,
    .rows = count_rows<obj_shop_parent>,
};

namespace {
// This order is the order of the rows, and the prices here are the ones both shown and charged,
// through shop_price.
constexpr std::array<ShopArticle, 12> articles{{
    {power_brush, 1000},
    {power_bomb, 3000},
    {power_flash, 3000},
    {power_timestop, 3000},
    {power_radar, 4000},
    {power_spray, 5000},
    {power_explosion, 5000},
    {power_restore, 5000},
    {power_apple, 6000},
    {power_raincloud, 7000},
    {shop_mystery_box, 10000},
    {shop_bingo_box, 15000},
}};

constexpr double first_row_y = 760, row_step = 200;
constexpr double last_row_y = first_row_y + 2 * row_step;
constexpr double splash_x = 540, splash_y = 960;
// The purchase dialog's three rows from its centre: the article, the count
// with its price, and the buttons, which keep inside the panel's lower edge.
constexpr double article_dy = -115, count_dy = -15, buttons_dy = 115;
const Color dark_text{64, 64, 64};

// The name and the description of an article.
struct ArticleTexts {
  std::string Texts::*name;
  std::string Texts::*desc;
};
// The powers table is indexed by power number, not by the shop order of articles, so a new power's
// texts must go at its number. A type that is neither a box nor 0-9 falls back to the first entry.
ArticleTexts article_texts(int type) {
  static constexpr ArticleTexts powers[10] = {
      {&Texts::TXT_BOMB, &Texts::TXT_DESC_BOMB},
      {&Texts::TXT_FLASH, &Texts::TXT_DESC_FLASH},
      {&Texts::TXT_BRUSH, &Texts::TXT_DESC_BRUSH},
      {&Texts::TXT_SPRAY, &Texts::TXT_DESC_SPRAY},
      {&Texts::TXT_RAINCLOUD, &Texts::TXT_DESC_RAINCLOUD},
      {&Texts::TXT_EXPLOSION, &Texts::TXT_DESC_EXPLOSION},
      {&Texts::TXT_TIMESTOP, &Texts::TXT_DESC_TIMESTOP},
      {&Texts::TXT_RESTORE, &Texts::TXT_DESC_RESTORE},
      {&Texts::TXT_RADAR, &Texts::TXT_DESC_RADAR},
      {&Texts::TXT_APPLE, &Texts::TXT_DESC_APPLE},
  };
  if (type == shop_mystery_box)
    return {&Texts::TXT_MYSTERY_BOX, &Texts::TXT_SHOP_MYSTERY_CHEST_DESC};
  if (type == shop_bingo_box) return {&Texts::TXT_BINGO_BOX, &Texts::TXT_SHOP_BINGO_BOX_DESC};
  return powers[type >= 0 && type < 10 ? type : 0];
}

// An article's picture: a power on its coloured tile, a box on its own tile.
void draw_article(Canvas& canvas, int type, int color, double x, double y, double scale,
                  double alpha) {
  int tile = type == shop_mystery_box ? 0 : type == shop_bingo_box ? 4 : color;
  const char* icon = type == shop_mystery_box ? "spr_mystery_box_90x90"
                     : type == shop_bingo_box ? "spr_bingo_box_90x90"
                                              : power_icon(type);
  canvas.draw_sprite_ext("spr_letter", tile, x, y, scale, scale, 0, colors::white, alpha);
  canvas.draw_sprite_ext(icon, 0, x, y, scale, scale, 0, colors::white, alpha);
}

// A price with the coin to its left of the number.
void draw_price(Game& g, Canvas& canvas, double x, double y, int64_t value, double alpha) {
  canvas.draw_sprite_ext("spr_coin_60x60", 0, x + 30, y, 1, 1, 0, colors::white, alpha);
  canvas.set_text(g.font_orator_40, dark_text, alpha, HAlign::left);
  canvas.draw_text(x + 70, y, std::to_string(value));
}

double scroll_of(Game& g) {
  auto* s = g.rt.first<obj_shop>();
  return s ? s->current_scroll : 0;
}

template <class T>
void create_button(Game& g, double dx, double dy) {
  // The depth -350 is smaller than the dialog's -300, which puts the buttons in front of its
  // panel.
  g.rt.create<T>(splash_x + dx, splash_y + dy, -350);
}

// The buttons are found through their shared base, so a new dialog button is removed too as long
// as it derives from parent_shop_button.
void remove_splash_parts(Game& g) {
  for (auto* s : g.rt.all<obj_shop_splash>()) g.rt.destroy(s);
  for (auto* b : g.rt.all<parent_shop_button>()) g.rt.destroy(b);
}
}  // namespace

std::span<const ShopArticle> shop_articles() { return articles; }

// The 0 for an unknown type also blocks its purchase, because the plus button demands a price
// above 0.
int shop_price(int type) {
  for (const ShopArticle& a : articles)
    if (a.type == type) return a.price;
  return 0;
}

int power_display_color(int power) {
  static constexpr int colors_by_power[10] = {1, 1, 2, 2, 4, 4, 3, 3, 0, 0};
  return power >= 0 && power < 10 ? colors_by_power[power] : 0;
}

// Sets the shop flag so that rows ignore taps, and clears old parts first because the buttons work
// on the first dialog they find. The count starts at 0, so Buy does nothing until plus has been
// tapped.
void shop_splash_open(Game& g, int type, int color) {
  trace_call(g, "shop_splash_open");
  g.shop = 1;
  remove_splash_parts(g);
  // A help dialog still showing gives way to the purchase dialog.
  if (g.rt.count<obj_shop_help_splash>() > 0) {
    for (auto* h : g.rt.all<obj_shop_help_splash>()) g.rt.destroy(h);
    for (auto* b : g.rt.all<obj_button_answer_ok>()) g.rt.destroy(b);
  }
  auto* s = g.rt.create<obj_shop_splash>(splash_x, splash_y);
  s->type = type;
  s->color = color;
  s->buying = 0;
  s->total = 0;
  create_button<obj_shop_close>(g, -240, buttons_dy);
  create_button<obj_shop_buy>(g, 240, buttons_dy);
  create_button<obj_shop_decr>(g, -120, count_dy);
  create_button<obj_shop_incr>(g, 120, count_dy);
  create_button<obj_shop_help>(g, 420, -130);
}

void shop_splash_close(Game& g) {
  trace_call(g, "shop_splash_close");
  g.shop = 0;
  remove_splash_parts(g);
}

// Depends on the help button having stored the type and colour, since the dialog that held them is
// destroyed by then.
void reopen_shop_panel(Game& game) {
  shop_splash_open(game, game.shop_last_type, game.shop_last_color);
}

void draw_cash(Game& g, Canvas& canvas, double x, double y) {
  canvas.set_text(g.font_orator_30, dark_text);
  canvas.draw_text(x, y - 60, g.TXT_MONEY);
  canvas.draw_sprite("spr_coin_60x60", 1, x - 80, y);
  canvas.set_text(g.font_orator_40, dark_text, 1, HAlign::left);
  canvas.draw_text(x - 40, y, std::to_string(g.cash));
  // The amount was drawn left-aligned; centring is restored for whatever draws next.
  canvas.halign = HAlign::center;
}

void obj_shop::on_scene_start() {
  Game& g = game();
  current_scroll = target_scroll = 0;
  int pos = 0;
  for (const ShopArticle& a : articles) {
    obj_shop_parent* row = nullptr;
    // Only powers may index power_unlocked; the box types 20 and 21 take the other branch and are
    // offered without an unlock.
    if (is_power(g, a.type)) {
      if (g.power_unlocked[a.type] != 1) continue;
      row = runtime().create<obj_shop_power>(540, first_row_y + row_step * pos, 200);
      row->color = power_display_color(a.type);
    } else {
      row = runtime().create<obj_shop_box>(540, first_row_y + row_step * pos, 200);
    }
    row->type = a.type;
    // The position advances only for rows really created, so a locked power leaves no gap: if the
    // first article is locked, the second gets position 0.
    row->pos = pos++;
  }
  check_tutorial(g, trigger_screen, screen_shop);
}

void obj_shop::on_scene_end() {
  // Whatever way the screen is left, no purchase or help dialog outlives it.
  game().shop = 0;
  // Rows refuse taps while either flag is set, so both must be cleared before the shop is entered
  // again.
  game().shop_help_screen = 0;
  for (auto* row : runtime().all<obj_shop_parent>()) runtime().destroy(row);
}

void obj_shop::on_step() {
  // Easing pauses during a swipe, so it does not pull the list against the finger.
  if (game().swiping == 0) current_scroll = ease_scroll(current_scroll, target_scroll);
}

void obj_shop::on_draw(Canvas& canvas) { draw_cash(game(), canvas, 540, 560); }

void obj_shop::describe(FieldSink& s) const {
  s.field("current_scroll", current_scroll);
  s.field("target_scroll", target_scroll);
}

void obj_shop_parent::on_create() { mask = {-360, -90, 360, 90}; }

// The place is worked out afresh from the scroll in each step: at scroll 200 the row with pos 1
// stands at 760, the top of the window.
void obj_shop_parent::on_step() { y = first_row_y + row_step * pos - scroll_of(game()); }

void obj_shop_parent::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || g.loading != 0 || g.textbox != 0 || list_input_blocked(g) ||
      g.shop != 0 || g.shop_help_screen != 0)
    return;
  // Rows scrolled out of the window cannot be bought from.
  if (y < first_row_y - row_step / 2 || y > last_row_y + row_step / 2) return;
  play_sound(g, "sound_button_menu");
  shop_splash_open(g, type, color);
}

void obj_shop_parent::on_draw(Canvas& canvas) {
  Game& g = game();
  // Rows outside the window get no opacity and are skipped; the others pass their alpha to each
  // part so that the whole row fades together.
  double a = list_row_alpha(y, first_row_y, last_row_y, row_step);
  if (a <= 0) return;
  canvas.draw_sprite_ext("spr_shop_row", 0, x, y, 1, 1, 0, colors::white, a);
  draw_article(canvas, type, color, x - 270, y, 1, a);
  canvas.set_text(g.font_orator_45, dark_text, a, HAlign::left);
  canvas.draw_text(x - 180, y - 50, g.*article_texts(type).name);
  draw_price(g, canvas, x - 180, y + 5, shop_price(type), a);
  // The owned count exists for powers alone, and the check keeps box types from indexing
  // power_count.
  if (is_power(g, type)) {
    canvas.set_text(g.font_arial_30, dark_text, a, HAlign::left);
    canvas.draw_text(x - 180, y + 65,
                     g.TXT_NUMBER_OWNED + " " + std::to_string(g.power_count[type]));
  }
  canvas.alpha = 1;
  canvas.halign = HAlign::center;
}

void obj_shop_parent::describe(FieldSink& s) const {
  s.field("type", type);
  s.field("color", color);
  s.field("pos", pos);
}

void obj_shop_splash::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_textbox_rounded", 0, x, y, 1, 1, 0, colors::white, 1);
  draw_article(canvas, type, color, x, y + article_dy, 0.75, 1);
  const double row = y + count_dy;
  // From left to right the row reads unit price, chosen count, and the total as a deduction, which
  // appears only once something is chosen.
  canvas.draw_sprite("spr_coin_60x60", 0, x - 400, row);
  canvas.set_text(g.font_orator_40, colors::white, 1, HAlign::left);
  canvas.draw_text(x - 360, row, std::to_string(shop_price(type)));
  if (total > 0) canvas.draw_text(x + 190, row, "- " + std::to_string(total));
  canvas.set_text(g.font_orator_60, colors::white);
  canvas.draw_text(x, row, std::to_string(buying));
}

void obj_shop_splash::describe(FieldSink& s) const {
  s.field("type", type);
  s.field("color", color);
  s.field("buying", buying);
  s.field("total", total);
}

void parent_shop_button::on_create() { mask = {-50, -50, 50, 50}; }

void parent_shop_button::on_draw(Canvas& canvas) { canvas.draw_sprite(icon(), 0, x, y); }

// Null when no dialog is open, so each caller has to check it.
obj_shop_splash* parent_shop_button::splash() const { return runtime().first<obj_shop_splash>(); }

void obj_shop_decr::on_tap(double, double) {
  Game& g = game();
  auto* s = splash();
  if (g.textbox != 0 || !s) return;
  if (s->buying > 0) {
    play_sound(g, sound_button_scroll);
    s->buying -= 1;
    // Count and total move together, here and in the plus button, so total stays buying times the
    // unit price and cannot go below 0.
    s->total -= shop_price(s->type);
  } else {
    play_sound(g, sound_button_scroll_stop_b);
  }
}

void obj_shop_incr::on_tap(double, double) {
  Game& g = game();
  auto* s = splash();
  if (g.textbox != 0 || !s) return;
  int64_t price = shop_price(s->type);
  // Tests the price of one more than is chosen: with 10000 cash and a price of 3000, the third is
  // allowed at 9000 and the fourth refused at 12000. The 64-bit price keeps the product from
  // overflowing an int.
  bool allowed = price > 0 && price * (s->buying + 1) <= g.cash;
  // Goods already owned count together with those chosen. With 998 boxes held, two more can be
  // picked: 998 + 1 is below max_rewards, 998 + 2 is not.
  if (is_power(g, s->type))
    allowed = allowed && g.power_count[s->type] + s->buying < g.max_powers;
  else
    allowed = allowed && static_cast<int>(g.rewards_list.size()) + s->buying < max_rewards;
  if (!allowed) {
    play_sound(g, sound_button_scroll_stop_b);
    return;
  }
  play_sound(g, sound_button_scroll);
  s->buying += 1;
  s->total += price;
}

void obj_shop_buy::on_create() { mask = {-170, -55, 170, 55}; }

void obj_shop_buy::on_tap(double, double) {
  Game& g = game();
  auto* s = splash();
  if (g.textbox != 0 || !s || s->buying <= 0) {
    play_sound(g, sound_button_scroll_stop_b);
    return;
  }
  play_sound(g, "sound_cash_earn");
  // The cash and the goods reach the disk in one save, made by the purchase's
  // last listener, so a crash keeps the whole purchase or none of it.
  g.cash -= s->total;
  // The dialog is emptied before the listeners run, so a further tap on Buy cannot charge the same
  // choice twice. Two articles at 3000 announce a count of 2 and 6000 paid, while the dialog
  // already shows 0.
  const int64_t paid = std::exchange(s->total, 0);
  const int bought = std::exchange(s->buying, 0);
  g.flow.events.announce(g, PurchaseMade{s->type, bought, paid});
}

void obj_shop_buy::on_draw(Canvas& canvas) {
  auto* s = splash();
  // The second frame marks the button as usable, on the same condition that on_tap needs for a
  // purchase.
  canvas.draw_sprite("spr_textbox_button", s && s->buying > 0 ? 1 : 0, x, y);
  canvas.set_text(game().font_arial_45, colors::white);
  canvas.draw_text(x, y, game().TXT_BUY);
}

void obj_shop_close::on_create() { mask = {-170, -55, 170, 55}; }

void obj_shop_close::on_user_event(int event) {
  if (event == tap_event) on_back();
}

// Shared by the tap and the back key. An open text dialog blocks both, so it has to be answered
// first.
void obj_shop_close::on_back() {
  if (game().textbox == 0) shop_splash_close(game());
}

void obj_shop_close::on_draw(Canvas& canvas) {
  canvas.draw_sprite("spr_textbox_button", 0, x, y);
  canvas.set_text(game().font_arial_45, colors::white);
  canvas.draw_text(x, y, game().TXT_CLOSE);
}

void obj_shop_help::on_user_event(int event) {
  Game& g = game();
  auto* s = splash();
  if (event != tap_event || g.textbox != 0 || !s) return;
  // Type and colour are copied to the game before shop_splash_close, which destroys the dialog
  // they are read from.
  g.shop_last_type = s->type;
  g.shop_last_color = s->color;
  // Raised before the shop flag drops, so the rows stay blocked during the change from one dialog
  // to the other.
  g.shop_help_screen = 1;
  shop_splash_close(g);
  play_sound(g, "sound_button_menu");
  g.rt.create<obj_shop_help_splash>(splash_x, splash_y)->type = g.shop_last_type;
  g.rt.create<obj_button_answer_ok>(splash_x, splash_y + dialog_buttons_dy);
  // The help text borrows the ordinary text dialog's state: its OK button gives the answer, which
  // leads to return_from_shop_help.
  g.text_button = 3;
  g.text_answer = AnswerCode::information;
  g.textbox = 1;
}

void obj_shop_help_splash::on_draw(Canvas& canvas) {
  Game& g = game();
  ArticleTexts t = article_texts(type);
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_textbox_rounded", 0, x, y, 1, 1, 0, colors::white, 1);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(x, y - 120, g.*t.name);
  // Only the font changes; the colour and alignment set for the title carry over to the
  // description, which wraps at 800.
  canvas.font = g.font_arial_30;
  canvas.draw_text_ext(x, y - 30, g.*t.desc, -1, 800);
}

void obj_shop_help_splash::describe(FieldSink& s) const { s.field("type", type); }

// The article rows are not made here but in obj_shop::on_scene_start, because they depend on which
// powers are unlocked.
void build_room_shop(Runtime& rt) {
  rt.create<obj_shop>(0, 0);
  rt.create<obj_shop_scroll_up_10>(990, 700);
  rt.create<obj_shop_scroll_up>(990, 830);
  rt.create<obj_shop_scroll_down>(990, 1090);
  rt.create<obj_shop_scroll_down_10>(990, 1220);
  auto* swipe = rt.create<obj_swipe_shop>(540, 960);
  // Centred on y 960, the area reaches from 660 to 1260, the same band in which rows accept taps.
  swipe->mask = {-360, -300, 360, 300};
  rt.create<obj_button_back>(540, 1700);
}

void return_from_shop_help(Game& g, int) {
  // This runs after every OK in the game, so the flag picks out the one that closes a shop help
  // text.
  if (g.shop_help_screen != 1) return;
  reopen_shop_panel(g);
  // Cleared only after the panel is open again and has set the shop flag, so there is no moment in
  // which the rows would accept a tap.
  g.shop_help_screen = 0;
  play_sound(g, "sound_button_menu", 0.9);
}
