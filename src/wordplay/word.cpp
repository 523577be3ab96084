#include "wordplay/word.h"

#include <algorithm>

#include "core/answers.h"
#include "core/game.h"
#include "core/save_progress.h"
#include "core/sound.h"
#include "wordplay/level_play.h"
#include "platform/gfx/utf8.h"
#include "wordplay/tile.h"
#include "wordplay/word_buttons.h"
#include "wordplay/word_display.h"
#include "wordplay/dictionary.h"

size_t word_length(const std::string& word) { return utf8_length(word); }

void update_word(Game& g, const std::vector<InstanceId>& stack) {
  g.word.clear();
  for (InstanceId id : stack)
    if (auto* t = g.rt.find_as<parent_letter>(id); t && t->type == 0) g.word += t->letter;
  InstanceId top = stack.empty() ? no_instance : stack.back();
  for (obj_letter* t : g.rt.all<obj_letter>()) {
    if (t->tap == 1)
      t->pick_state = t->id == top ? 2 : 1;
    else
      t->pick_state = 0;
  }
}

int word_colour(const Game& g) {
  auto length = static_cast<int>(word_length(g.word));
  if (length == 0) return -1;
  for (int c = 0; c < 5; ++c)
    if (g.letters_color[c] == length) return c;
  return -1;
}

bool word_scores_double(const Game& g) {
  return g.level_type != LevelType::bonus && word_colour(g) >= 0;
}

void clear_word(Game& g) {
  g.tapped_letters = 0;
  g.color_bonus = 0;
  g.letters_color.fill(0);
  g.word_stack.clear();
  update_word(g, g.word_stack);
  for (parent_letter* t : g.rt.all<parent_letter>()) {
    t->tap = 0;
    t->pick_state = 0;
  }
}

namespace {

void accept_word(Game& g, parent_level_play& play, int length) {
  // A box in the word saves the game; that save waits for the word's end,
  // when the listeners have counted the word too.
  SaveBatch word_saves(g);
  ++play.moves_used;
  play_sound(g, "sound_confirmation_positive");
  g.confirm = 1;
  --play.moves;
  if (g.time_stop > 0 && is_timed_type(g.level_type)) {
    if (--g.time_stop == 0) play.alarm[1] = play.old_alarm;
  }
  auto* popup = g.rt.first<draw_word_score>();
  int colour = word_colour(g);
  g.color_bonus = word_scores_double(g) ? 1 : 0;
  if (popup) {
    popup->color_bonus = g.color_bonus;
    popup->color_subimg = std::max(colour, 0);
    popup->animation = 30;
    popup->points = length * 100;
  }
  int64_t increase = length * 100;
  // The word's boosters of its colour add their letters for a length
  // mission; they take effect as the word is announced.
  int length_bonus = 0;
  if (g.color_bonus == 1) {
    increase = length * 200;
    for (obj_booster* b : g.rt.all<obj_booster>())
      if (b->tap == 1 && b->letter_color == colour) length_bonus += b->value;
  }
  g.score += increase;
  play.words_played.push_back({g.word, increase, colour});
  if (is_endless_mode_type(g.level_type)) {
    g.cash += increase / 10;
    play.earned += increase / 10;
    g.cash = std::min(g.cash, g.max_cash);
  }
  // Heard while the word's tiles are still picked: its boosters act first.
  g.flow.events.announce(
      g, WordAccepted{g.word, increase, colour, length, length_bonus, g.color_bonus == 1});
  for (obj_booster* b : g.rt.all<obj_booster>()) {
    b->tap = 0;
    b->pick_state = 0;
    b->blend_dir = 5;
  }
  g.letters_color.fill(0);
  g.color_bonus = 0;
  g.word.clear();
  g.tapped_letters = 0;
  g.word_stack.clear();
  if (auto* button = g.rt.first<obj_button_confirm>()) {
    button->active = 0;
    button->alarm[0] = 1;
  }
}

}  // namespace

void confirm_word(Game& g) {
  auto* ctrl = g.rt.first<parent_level_play>();
  if (!ctrl) return;
  int length = static_cast<int>(word_length(g.word));
  if (search_strings_binary(g.dictionary, g.word) == 1) {
    accept_word(g, *ctrl, length);
    return;
  }
  // Refused where the word is shown: the tiles stay selected for the player
  // to change the word, no dialog stops play and no move is spent.
  play_sound(g, "sound_warning");
  if (auto* display = g.rt.first<draw_word>()) display->refuse(g.word);
}
