/*
 * Turns lifetime statistics into achievement stars. A fixed table gives each achievement its
 * statistic, thresholds, texts and picture; init_achievements makes one record per row, and pos
 * ties the two together from then on. The public update functions and event listeners each name a
 * group of identifiers, and update_achievements re-reads the statistics of the matching records,
 * raises their stars and queues a toast. The records must exist first, as an update without them
 * does nothing. Stars are only ever raised by an update, never lowered.
 */
#include "progress/achievements.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/game.h"
#include "core/sound.h"
#include "progress/achievement.h"
#include "progress/achievement_toast.h"

namespace {
// The texts are held as pointers to members of Texts and read from the Game at each lookup, so a
// change to those strings shows without touching the table. The identifier must match a string in
// one of the update functions' lists, or the record is never updated.
struct AchievementRow {
  const char* identifier;
  int64_t (*statistic)(const Game&);
  std::array<int64_t, 3> stars;
  std::string Texts::*title;
  std::string Texts::*desc;
  const char* picture;
};

// The type indexes gold_by_type directly; the table passes 1, 2, 3, 4, 8 and 9.
int64_t gold(const Game& g, int type) { return g.gold_by_type[type]; }

// The index of a row is its pos, so moving a row or inserting one before others changes their
// places in the grid and the saves they match. Rows may share an identifier: the three WORDS rows
// follow one statistic with rising thresholds and are updated together.
const std::array<AchievementRow, max_achievement_kinds> rows{{
    {"WORDS",
     [](const Game& g) { return g.words_created; },
     {100, 250, 500},
     &Texts::TXT_ACH_WORDS_1,
     &Texts::TXT_WORDS_MADE,
     "spr_ach_total_words_1"},
    {"WORDS",
     [](const Game& g) { return g.words_created; },
     {1000, 2500, 5000},
     &Texts::TXT_ACH_WORDS_2,
     &Texts::TXT_WORDS_MADE,
     "spr_ach_total_words_2"},
    {"WORDS",
     [](const Game& g) { return g.words_created; },
     {10000, 25000, 50000},
     &Texts::TXT_ACH_WORDS_3,
     &Texts::TXT_WORDS_MADE,
     "spr_ach_total_words_3"},
    {"MISSION",
     [](const Game& g) { return gold(g, 2); },
     {5, 10, 25},
     &Texts::TXT_ACH_MISSION,
     &Texts::TXT_ACH_MISSION_DESC,
     "spr_ach_level_mission"},
    {"TIME",
     [](const Game& g) { return gold(g, 1); },
     {5, 10, 25},
     &Texts::TXT_ACH_TIME,
     &Texts::TXT_ACH_TIME_DESC,
     "spr_ach_level_time"},
    {"SNAKE",
     [](const Game& g) { return gold(g, 4); },
     {5, 10, 25},
     &Texts::TXT_ACH_SNAKES,
     &Texts::TXT_ACH_SNAKES_DESC,
     "spr_ach_level_snake"},
    {"GLASS",
     [](const Game& g) { return gold(g, 3); },
     {5, 10, 25},
     &Texts::TXT_ACH_GLASS,
     &Texts::TXT_ACH_GLASS_DESC,
     "spr_ach_level_glass"},
    {"HYBRID",
     [](const Game& g) { return gold(g, 8) + gold(g, 9); },
     {5, 10, 25},
     &Texts::TXT_ACH_HYBRID,
     &Texts::TXT_ACH_HYBRID_DESC,
     "spr_ach_level_hybrid"},
    {"10LETTER",
     [](const Game& g) { return g.words_10_letters; },
     {10, 25, 50},
     &Texts::TXT_ACH_LETTER_10,
     &Texts::TXT_ACH_LETTER_10_DESC,
     "spr_ach_wordlength_10"},
    {"COLORBONUS",
     [](const Game& g) { return g.words_color; },
     {25, 50, 100},
     &Texts::TXT_ACH_COLOR_BONUS_1,
     &Texts::TXT_ACH_COLOR_BONUS_DESC,
     "spr_ach_color_bonus_1"},
    {"COLORBONUS",
     [](const Game& g) { return g.words_color; },
     {250, 500, 1000},
     &Texts::TXT_ACH_COLOR_BONUS_2,
     &Texts::TXT_ACH_COLOR_BONUS_DESC,
     "spr_ach_color_bonus_2"},
    {"COLORBONUS",
     [](const Game& g) { return g.words_color; },
     {2500, 5000, 10000},
     &Texts::TXT_ACH_COLOR_BONUS_3,
     &Texts::TXT_ACH_COLOR_BONUS_DESC,
     "spr_ach_color_bonus_3"},
    {"POWERLESS",
     [](const Game& g) { return int64_t{g.no_power}; },
     {10, 25, 50},
     &Texts::TXT_ACH_NO_POWER,
     &Texts::TXT_ACH_NO_POWER_DESC,
     "spr_ach_no_power"},
    {"ALLORNOTHING",
     [](const Game& g) { return g.allornothing; },
     {5, 10, 15},
     &Texts::TXT_ACH_ALL_OR_NOTHING,
     &Texts::TXT_ACH_ALL_OR_NOTHING_DESC,
     "spr_ach_all_or_nothing"},
    {"LOCKSMITH",
     [](const Game& g) { return g.locks_unlocked; },
     {25, 50, 100},
     &Texts::TXT_ACH_LOCKS,
     &Texts::TXT_ACH_LOCKS_DESC,
     "spr_ach_locksmith"},
    {"BINGO",
     [](const Game& g) {
       // The completed words of the language being played.
       bool known = g.language >= 0 && g.language < max_languages;
       // The count belongs to the present language, so it can fall when the language changes;
       // stars already earned stay. An unknown language counts as 0, below the first threshold of
       // 10.
       return int64_t{known ? g.bingo_words[g.language] : 0};
     },
     {10, 50, 100},
     &Texts::TXT_ACH_BINGO,
     &Texts::TXT_ACH_BINGO_DESC,
     "spr_ach_bingo_120x120"},
}};

// Gives null outside 0-15, which each caller tests before using the row.
const AchievementRow* row_of(int pos) {
  return pos >= 0 && pos < max_achievement_kinds ? &rows[pos] : nullptr;
}

constexpr const char* missing_text = "TXT_MISSING_TEXT";

// The star number also picks the threshold: at 260 words the toast for the second star shows
// 250/250, not the actual count. Creating the toast is enough to queue it, as its on_create adds
// it to ach_queue.
void announce(Game& g, const obj_achievement& a, int stars) {
  auto* toast = g.rt.create<obj_achievement_toast>(540, -200);
  toast->type = toast_type_achievement;
  toast->title = get_ach_title(g, a.pos);
  toast->desc = get_ach_desc(g, a.pos);
  toast->ach_sprite = a.picture;
  toast->ach = stars;
  toast->count = a.tier[stars];
  // One medal fanfare at a time, however many stars arrive together.
  Audio& audio = *g.plat.audio;
  if (g.sound == 1 && !audio.is_playing("sound_medal_gold") &&
      !audio.is_playing("sound_medal_silver") && !audio.is_playing("sound_medal_bronze"))
    audio.play("sound_medal_gold");
}

void update_achievements(Game& g, std::initializer_list<std::string_view> identifiers) {
  for (auto* a : g.rt.all<obj_achievement>()) {
    const AchievementRow* row = row_of(a->pos);
    if (!row) continue;
    bool followed = false;
    for (std::string_view id : identifiers) followed = followed || id == a->identifier;
    if (!followed) continue;
    // The full statistic is needed for the tests below; it is cut to the last threshold only
    // afterwards.
    a->count = row->statistic(g);
    // Only the highest newly reached star is announced.
    for (int i = 3; i >= 0; --i) {
      // With tiers 100, 100, 250, 500 and one star earned, a count of 260 fails at 500, passes at
      // 250 and gives two stars. A locked record at 120 goes straight to 1, because index 1 is
      // tried before index 0 and has the same threshold. The test on ach keeps a star from being
      // announced twice.
      if (a->count >= a->tier[i] && a->ach < i) {
        a->ach = i;
        announce(g, *a, i);
        break;
      }
    }
    // Holds the shown progress to the last goal: 612 words of 500 read as 500/500.
    if (a->count > a->tier[3]) a->count = a->tier[3];
  }
}
}  // namespace

// Records start locked with a count of 0, so saved stars have to be put in after this call, and an
// update has to follow before the counts mean anything.
void init_achievements(Game& game) {
  trace_call(game, "init_achievements");
  // The records live for the whole run, so a second call makes no copies.
  if (game.rt.count<obj_achievement>() > 0) return;
  for (int p = 0; p < max_achievement_kinds; ++p) {
    const AchievementRow& row = rows[p];
    auto* a = game.rt.create<obj_achievement>(-100, -100);
    a->pos = p;
    a->identifier = row.identifier;
    a->picture = row.picture;
    // The first threshold is doubled so that tier[n] is what n stars need: {100, 250, 500} becomes
    // {100, 100, 250, 500}. goal() relies on this, giving 100 while locked, 250 with one star and
    // 500 with two or three.
    a->tier = {row.stars[0], row.stars[0], row.stars[1], row.stars[2]};
    a->count = 0;
    a->ach = -1;
  }
}

// Together the four update functions name each identifier in the table; a new one has to join one
// of these lists.
void update_achievements_stats(Game& game) {
  trace_call(game, "update_achievements_stats");
  update_achievements(game, {"MISSION", "TIME", "SNAKE", "GLASS", "HYBRID"});
}
void update_achievements_word(Game& game) {
  trace_call(game, "update_achievements_word");
  update_achievements(game, {"WORDS", "10LETTER", "COLORBONUS"});
}
// The event's contents are not used, only the totals in Game. They must already include the word
// when this runs, or a star it earns waits for the next update.
void check_word_achievements(Game& game, const WordAccepted&) { update_achievements_word(game); }
void check_key_achievements(Game& game, const KeyUsed&) { update_achievements_other(game); }
void update_achievements_other(Game& game) {
  trace_call(game, "update_achievements_other");
  update_achievements(game, {"LOCKSMITH", "BINGO"});
}
void update_achievements_level(Game& game) {
  trace_call(game, "update_achievements_level");
  update_achievements(game, {"POWERLESS", "ALLORNOTHING"});
}

// Medals are checked first, so their toasts queue ahead of the level ones. If both events arrive
// for one level, the second finds the stars already raised and repeats no toast.
void check_level_achievements(Game& game, const LevelEnded&) {
  update_achievements_stats(game);
  update_achievements_level(game);
}
void check_level_achievements(Game& game, const LevelPlayedWithoutPowers&) {
  update_achievements_stats(game);
  update_achievements_level(game);
}

std::string get_ach_title(Game& game, int pos) {
  const AchievementRow* row = row_of(pos);
  return row ? game.*(row->title) : missing_text;
}
std::string get_ach_desc(Game& game, int pos) {
  const AchievementRow* row = row_of(pos);
  return row ? game.*(row->desc) : missing_text;
}
