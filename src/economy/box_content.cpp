/*
 * Builds the items an opened box can hold, credits them to the player and draws them. The
 * add_box_reward_ functions create one item each through make() and fill in only the fields its
 * type needs, without touching the player's stocks. credit_box_content then moves an item's value
 * into cash, powers, letters or tickets. Rolling and crediting are separate steps, so
 * get_list_rare_items sees unchanged stocks while a box is still being filled.
 */
#include "economy/box_content.h"

#include <algorithm>

#include "economy/shop.h"
#include "powers/powers.h"
#include "wordplay/board.h"
#include "wordplay/letters.h"

namespace {
constexpr int letters_per_color = 26;

obj_box_content* make(Game& g, double x, double y, int type) {
  auto* c = g.rt.create<obj_box_content>(x, y);
  c->type = type;
  return c;
}
}  // namespace

// A power number outside 0-9 pays nothing instead of reading past the table.
int power_refund(int power) {
  static constexpr int refunds[10] = {3000, 3000, 1000, 5000, 7000, 5000, 3000, 5000, 4000, 6000};
  return power >= 0 && power < 10 ? refunds[power] : 0;
}

obj_box_content* add_box_reward_cash(Game& g, double x, double y, int64_t amount) {
  auto* c = make(g, x, y, content_cash);
  c->amount = amount;
  return c;
}

obj_box_content* add_box_reward_power(Game& g, double x, double y, int group) {
  static const std::vector<int> groups[3] = {
      {power_bomb, power_spray},
      {power_raincloud, power_explosion},
      {power_timestop, power_restore, power_radar, power_apple}};
  // A group outside 0-2 is clamped to the nearest one, so the table lookup stays in range.
  const std::vector<int>& powers = groups[std::clamp(group, 0, 2)];
  auto* c = make(g, x, y, content_power);
  // irandom includes its upper bound, hence the - 1: a pair of powers rolls 0 or 1.
  c->item = powers[g.plat.random.irandom(static_cast<int64_t>(powers.size()) - 1)];
  c->amount = 1;
  return c;
}

obj_box_content* add_box_reward_ticket(Game& g, double x, double y, int64_t amount) {
  auto* c = make(g, x, y, content_ticket);
  c->amount = amount;
  return c;
}

obj_box_content* add_box_reward_letter(Game& g, double x, double y) {
  auto* c = make(g, x, y, content_letter);
  c->letter = get_letter_EN(g.plat.random);
  c->color = static_cast<int>(g.plat.random.irandom(4));
  c->amount = 1;
  return c;
}

obj_box_content* add_box_reward_specific_letter(Game& g, double x, double y, int item) {
  auto* c = make(g, x, y, content_letter);
  // Splits an inventory index: 30 gives letter 30 % 26 = 4, an "E", and colour 30 / 26 = 1.
  c->letter = std::string(1, static_cast<char>('A' + item % letters_per_color));
  c->color = item / letters_per_color;
  c->amount = 1;
  return c;
}

std::vector<int> get_list_rare_items(Game& g) {
  std::vector<int> out;
  // min_element returns end() for an empty range, which must not be dereferenced.
  if (g.inventory.empty()) return out;
  int lowest = *std::min_element(g.inventory.begin(), g.inventory.end());
  for (int i = 0; i < static_cast<int>(g.inventory.size()); ++i)
    if (g.inventory[i] == lowest) out.push_back(i);
  return out;
}

void credit_box_content(Game& g, const obj_box_content& item) {
  switch (item.type) {
    case content_cash:
      g.cash += item.amount;
      break;
    case content_power:
      // A power counts as one whatever its amount says; at full stock the refund goes to cash
      // instead.
      if (g.power_count[item.item] < g.max_powers)
        add_power(g, item.item, 1);
      else
        g.cash += power_refund(item.item);
      break;
    case content_letter:
      // Anything but a single capital is ignored, as the index is computed from the character
      // itself: colour 1 with "E" gives 26 + 4 = 30.
      if (item.letter.size() == 1 && item.letter[0] >= 'A' && item.letter[0] <= 'Z') {
        int index = item.color * letters_per_color + (item.letter[0] - 'A');
        if (index >= 0 && index < static_cast<int>(g.inventory.size())) ++g.inventory[index];
      }
      break;
    case content_ticket:
      // The sum is made in 64 bits and capped before the cast, so a large amount cannot overflow
      // the int on its way to the limit.
      g.tickets = static_cast<int>(std::min<int64_t>(g.tickets + item.amount, max_tickets));
      break;
  }
  // Applied after the switch so that one cap covers both cash items and power refunds.
  g.cash = std::min(g.cash, g.max_cash);
}

void obj_box_content::on_draw(Canvas& canvas) {
  Game& g = game();
  if (type == content_cash) {
    canvas.draw_sprite("spr_earned_60x60", 0, x, y);
  } else if (type == content_ticket) {
    canvas.draw_sprite("spr_ticket", 0, x, y);
  } else if (type == content_power) {
    canvas.draw_sprite_ext("spr_letter", power_display_color(item), x, y, 0.5, 0.5, 0,
                           colors::white, 1);
    canvas.draw_sprite_ext(power_icon(item), 0, x, y, 0.5, 0.5, 0, colors::white, 1);
  } else {
    canvas.draw_sprite_ext("spr_letter", color, x, y, 0.5, 0.5, 0, colors::white, 1);
    canvas.draw_sprite_ext("spr_letters", get_letter_subimg(letter), x, y, 0.5, 0.5, 0,
                           colors::white, 1);
  }
  canvas.set_text(g.font_arial_30, colors::white);
  canvas.draw_text(
      x, y + 60,
      "+ " + std::to_string(type == content_cash || type == content_ticket ? amount : 1));
}

void obj_box_content::describe(FieldSink& s) const {
  parent_modal::describe(s);
  s.field("type", type);
  s.field("amount", amount);
  s.field("item", item);
  s.field("letter", letter);
  s.field("color", color);
}
