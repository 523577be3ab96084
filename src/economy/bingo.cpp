/*
 * Runs the open bingo words from draw to payment. Each open word is an obj_collectible instance,
 * and g.bingo_list[lang] holds their ids in display order. Draws compare the fixed list with the
 * live records, so a new record must be in the list before the next draw. The dialog's answers
 * find their record through the panel's origin, change stock, word or list, then save and close
 * the textbox.
 */
#include "economy/bingo.h"

#include <algorithm>

#include "core/game.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "economy/bingo_lists.h"
#include "economy/collectible.h"
#include "economy/collection_screen.h"
#include "core/save_progress.h"
#include "progress/achievements.h"

namespace {
// Ids that no longer resolve to an obj_collectible are skipped, so the result can be shorter than
// the stored list.
std::vector<obj_collectible*> open_records(Game& g, int lang) {
  std::vector<obj_collectible*> out;
  for (InstanceId id : g.bingo_list[lang])
    if (auto* c = g.rt.find_as<obj_collectible>(id)) out.push_back(c);
  return out;
}

bool is_open(Game& g, int lang, const std::string& word) {
  for (auto* c : open_records(g, lang))
    if (c->word == word) return true;
  return false;
}

obj_collectible* new_record(Game& g, int lang, const std::string& word) {
  auto* c = g.rt.create<obj_collectible>(0, -500);
  c->word = word;
  c->lang = lang;
  g.bingo_list[lang].push_back(c->id);
  return c;
}

void recheck_all(Game& g) {
  for (auto* c : g.rt.all<obj_collectible>()) g.rt.user_event(c, bingo_recheck_event);
}
}  // namespace

const std::vector<std::string>& bingo_array(int lang) {
  return lang == 1 ? get_bingo_array_NO() : get_bingo_array_EN();
}

std::array<int, 26> get_word_letter_array(const std::string& word) {
  std::array<int, 26> a{};
  for (char ch : word)
    if (ch >= 'A' && ch <= 'Z') ++a[ch - 'A'];
  return a;
}

// Stock is held as 26 counters per colour, so C in colour 2 sits at 2 * 26 + 2 = 54. For BANANA
// with two A, one B and no N, n = 2 + 1 + 0 = 3 and m = 6, giving 0.5. Surplus of one letter never
// makes up for another, so 1 means the whole word can be paid.
double inventory_has_bingo(const Game& g, const std::string& word, int color) {
  if (color < 0 || color >= bingo_colors) return 0;
  auto a = get_word_letter_array(word);
  int n = 0, m = 0;
  for (int letter = 0; letter < 26; ++letter) {
    if (a[letter] == 0) continue;
    n += std::min(a[letter], g.inventory[color * 26 + letter]);
    m += a[letter];
  }
  // A word without A-Z letters counts as uncovered, which also avoids dividing by zero.
  return m == 0 ? 0 : static_cast<double>(n) / m;
}

std::string get_bingo_word(Game& g, int lang, const DateTime&) {
  const auto& list = bingo_array(lang);
  // Drawn from the words still free, which is the same as drawing again
  // until a free word comes, without the loop.
  std::vector<const std::string*> free;
  for (const std::string& w : list)
    if (!is_open(g, lang, w)) free.push_back(&w);
  if (free.empty()) return "";
  return *free[g.plat.random.irandom(static_cast<int64_t>(free.size()) - 1)];
}

// Rebuilding from the resolved records also drops stale ids, leaving pos equal to the list index
// without gaps.
void update_bingo_list(Game& g, int lang) {
  auto records = open_records(g, lang);
  g.bingo_list[lang].clear();
  for (size_t i = 0; i < records.size(); ++i) {
    records[i]->pos = static_cast<int>(i);
    g.bingo_list[lang].push_back(records[i]->id);
  }
}

void initialize_bingo(Game& g) {
  trace_call(g, "initialize_bingo");
  for (auto* c : g.rt.all<obj_collectible>()) g.rt.destroy(c, false);
  for (int lang = 0; lang < max_languages; ++lang) {
    g.bingo_list[lang].clear();
    // Each record joins the list before the next draw, so the words differ from one another.
    for (int i = 0; i < max_bingo_words; ++i)
      new_record(g, lang, get_bingo_word(g, lang, g.datetime));
    update_bingo_list(g, lang);
  }
}

void add_bingo_word(Game& g, int lang) {
  trace_call(g, "add_bingo_word");
  // Never more open words than a save keeps.
  if (lang < 0 || lang >= max_languages ||
      static_cast<int>(g.bingo_list[lang].size()) >= max_bingo_words)
    return;
  std::string word = get_bingo_word(g, lang, g.datetime);
  if (word.empty()) return;
  auto* c = new_record(g, lang, word);
  update_bingo_list(g, lang);
  g.rt.user_event(c, bingo_recheck_event);
}

void repair_bingo_list(Game& g, int lang) {
  const auto& list = bingo_array(lang);
  std::vector<obj_collectible*> bad;
  std::vector<std::string> seen;
  for (auto* c : open_records(g, lang)) {
    bool known = std::find(list.begin(), list.end(), c->word) != list.end();
    bool twice = std::find(seen.begin(), seen.end(), c->word) != seen.end();
    if (known && !twice) {
      seen.push_back(c->word);
    } else {
      // Kept out of the draw's way until it has its new word.
      c->word.clear();
      bad.push_back(c);
    }
  }
  // Every bad word was blanked before the first draw, and each draw sees the ones already
  // replaced, so no two records receive the same word.
  for (auto* c : bad) c->word = get_bingo_word(g, lang, g.datetime);
  update_bingo_list(g, lang);
}

void confirm_bingo_word(Game& g) {
  trace_call(g, "confirm_bingo_word");
  auto* panel = g.rt.first<obj_collectibles>();
  auto* record = panel ? g.rt.find_as<obj_collectible>(panel->origin) : nullptr;
  // Checked again: the stocks are what the dialog promised.
  if (!record || inventory_has_bingo(g, panel->word, panel->color) < 1) {
    textbox_close(g);
    return;
  }
  play_sound(g, "sound_confirmation_positive");
  // The check above found every letter covered, so no counter drops below zero.
  for (char ch : panel->word)
    if (ch >= 'A' && ch <= 'Z') --g.inventory[panel->color * 26 + (ch - 'A')];
  // The language and id are read while the record still exists; it is destroyed only after its
  // list entry and buttons are gone.
  int lang = record->lang;
  auto& list = g.bingo_list[lang];
  list.erase(std::remove(list.begin(), list.end(), record->id), list.end());
  remove_record_buttons(g, record->id);
  g.rt.destroy(record);
  panel->origin = 0;
  update_bingo_list(g, lang);
  g.bingo_words[lang] += 1;
  update_achievements_other(g);
  recheck_all(g);
  save_progress(g);
  textbox_close(g);
}

void refresh_bingo_word(Game& g) {
  trace_call(g, "refresh_bingo_word");
  auto* panel = g.rt.first<obj_collectibles>();
  auto* record = panel ? g.rt.find_as<obj_collectible>(panel->origin) : nullptr;
  if (!record || g.refresh_words >= 1) {
    textbox_close(g);
    return;
  }
  // The current word still counts as open here, so the draw cannot return it.
  std::string word = get_bingo_word(g, record->lang, g.datetime);
  if (!word.empty()) record->word = word;
  play_sound(g, "sound_confirmation_positive");
  g.refresh_words += 1;
  remove_refresh_buttons(g);
  update_bingo_list(g, record->lang);
  g.rt.user_event(record, bingo_recheck_event);
  save_progress(g);
  textbox_close(g);
}
