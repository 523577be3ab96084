#pragma once
// What an opened box holds: content items, credited when the box is opened
// and shown in its dialog until it closes.

#include <string>
#include <vector>

#include "core/textbox.h"

constexpr int content_cash = 0;
constexpr int content_power = 1;
constexpr int content_letter = 2;
constexpr int content_ticket = 3;

// Cash paid instead of a power whose stock is already full, by power number.
int power_refund(int power);

class obj_box_content : public parent_modal {
  GF_KIND(obj_box_content, parent_modal)
  int type = content_cash;
  int64_t amount = 0;
  int item = 0;        // the power number of a power
  std::string letter;  // "A"-"Z" for a letter
  int color = 0;       // the letter colour 0-4 of a letter
  void on_create() override { depth = -450; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// Adds an item to the player's stocks within their limits (a power whose
// stock is full pays its refund instead). It does not save.
void credit_box_content(Game& g, const obj_box_content& item);

obj_box_content* add_box_reward_cash(Game& g, double x, double y, int64_t amount);
// A power drawn uniformly from the group: 0 bomb or spray, 1 raincloud or
// explosion, 2 timestop, restore, radar or apple.
obj_box_content* add_box_reward_power(Game& g, double x, double y, int group);
obj_box_content* add_box_reward_ticket(Game& g, double x, double y, int64_t amount);
// A letter by the English frequencies, whatever the language, in a random colour.
obj_box_content* add_box_reward_letter(Game& g, double x, double y);
// The letter and colour of one inventory index (colour * 26 + letter).
obj_box_content* add_box_reward_specific_letter(Game& g, double x, double y, int item);

// Every inventory index whose stock equals the smallest stock, ascending.
std::vector<int> get_list_rare_items(Game& g);
