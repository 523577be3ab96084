/*
 * Resets the game-wide variables and writes them out by name. The reset overwrites the whole
 * struct with a fresh one, so whatever must survive is carried across in locals. The dump hands
 * the sink one named field after another, turning lists of numbers and of instance ids into lists
 * of doubles first. A variable added to the struct is reset without further work, but appears in
 * the dump only once it has a line there.
 */
#include "core/globals.h"

namespace {
// Works for arrays and vectors alike, since it needs only begin and end. Whole numbers are exact
// in a double up to 2^53; larger ones may be rounded.
template <class A>
std::vector<double> as_doubles(const A& a) {
  return std::vector<double>(a.begin(), a.end());
}
std::vector<double> ids(const std::vector<InstanceId>& v) { return as_doubles(v); }
}  // namespace

// Works in three steps whose order matters: copy out what stays, assign a default Globals over
// everything, put the copies back. A variable that is to survive needs a line both before and
// after the assignment; with only the first it would silently fall back to its start value.
void Globals::reset_to_start_values() {
  // Moved rather than copied, which spares duplicating a whole word list. Until it is moved back
  // below, the member must not be relied on.
  Dictionary keep_dictionary = std::move(dictionary);
  FontId fonts[] = {font_orator_30, font_orator_40, font_orator_45,
                    font_orator_60, font_arial_30,  font_arial_45};
  // The edition belongs to the run and not to the player's progress: without this copy a reset
  // would turn "ads" into the start value "noads". The banner id, the date and tocklestring are
  // carried over in the same way.
  std::string edition = ads;
  std::string banner = ad_banner_id;
  DateTime when = datetime;
  std::string marker = tocklestring;
  *this = Globals{};
  dictionary = std::move(keep_dictionary);
  font_orator_30 = fonts[0];
  font_orator_40 = fonts[1];
  font_orator_45 = fonts[2];
  font_orator_60 = fonts[3];
  font_arial_30 = fonts[4];
  font_arial_45 = fonts[5];
  ads = edition;
  ad_banner_id = banner;
  datetime = when;
  tocklestring = marker;
}

// Each field name is spelled out apart from its variable, so renaming a variable leaves the dump's
// name as it was. Fonts and word definitions are not written.
void Globals::describe(FieldSink& s) const {
  s.field("datetime", format_datetime(datetime));
  s.field("tocklestring", tocklestring);
  s.field("sound", sound);
  s.field("colour_blind", colour_blind);
  s.field("language", language);
  s.field("kept_language", kept_language);
  s.field("loading", loading);
  s.field("downloading", downloading);
  s.field("download", download);
  s.field("auto_login", auto_login);
  s.field("upload_highscore", upload_highscore);
  s.field("pause_no_internet", pause_no_internet);
  s.field("ads", ads);
  s.field("ad_banner_id", ad_banner_id);
  s.field("number_of_levels", number_of_levels);
  s.field("current_level", current_level);
  s.field("level_cleared", as_doubles(level_cleared));
  s.field("level_highscore", as_doubles(level_highscore));
  s.field("level_moves", as_doubles(level_moves));
  s.field("level_time", as_doubles(level_time));
  s.field("level_no_power", as_doubles(level_no_power));
  s.field("highscore_freemode", highscore_freemode);
  s.field("highscore_junior", highscore_junior);
  s.field("bronze_medals", bronze_medals);
  s.field("silver_medals", silver_medals);
  s.field("gold_medals", gold_medals);
  s.field("trophy_points", trophy_points);
  s.field("gold_by_type", as_doubles(gold_by_type));
  s.field("no_power", no_power);
  s.field("words_created", words_created);
  s.field("words_10_letters", words_10_letters);
  s.field("words_color", words_color);
  s.field("locks_unlocked", locks_unlocked);
  s.field("allornothing", allornothing);
  s.field("completebingo", completebingo);
  s.field("next_bonus_level", next_bonus_level);
  s.field("tickets", tickets);
  s.field("days_in_a_row", days_in_a_row);
  s.field("refresh_words", refresh_words);
  s.field("number_of_tutorials", number_of_tutorials);
  s.field("tutorial", as_doubles(tutorial));
  s.field("cash", cash);
  s.field("max_cash", max_cash);
  s.field("number_of_powers", number_of_powers);
  s.field("power_count", as_doubles(power_count));
  s.field("power_unlocked", as_doubles(power_unlocked));
  s.field("max_powers", max_powers);
  s.field("max_used_powers", max_used_powers);
  s.field("number_of_items", number_of_items);
  s.field("inventory", as_doubles(inventory));
  s.field("rewards_list", ids(rewards_list));
  s.field("bingo_words", as_doubles(bingo_words));
  // The lists are written by index, one line each, so a list at a higher index would need a line
  // of its own.
  s.field("bingo_list_0", ids(bingo_list[0]));
  s.field("bingo_list_1", ids(bingo_list[1]));
  s.field("shop", shop);
  s.field("shop_help_screen", shop_help_screen);
  s.field("shop_last_type", shop_last_type);
  s.field("shop_last_color", shop_last_color);
  s.field("show_earned_cash", show_earned_cash);
  s.field("level_select", level_select);
  s.field("daily_play_day", daily_play_day);
  s.field("daily_practice", daily_practice);
  s.field("level_type", level_type);
  s.field("theme", theme);
  s.field("created_letters", created_letters);
  s.field("color_bonus", color_bonus);
  // One field per colour, the index forming the end of the name: c = 2 writes letters_color_2. The
  // bound 5 has to match the size of the array in Globals.
  for (int c = 0; c < 5; ++c) s.field("letters_color_" + std::to_string(c), letters_color[c]);
  s.field("power_menu", power_menu);
  s.field("equip", equip);
  s.field("power_select", power_select);
  s.field("color_select", color_select);
  s.field("time_stop", time_stop);
  s.field("start_time", start_time);
  s.field("pause_tutorial", pause_tutorial);
  s.field("level_check", level_check);
  s.field("word", word);
  s.field("word_stack", ids(word_stack));
  s.field("tapped_letters", tapped_letters);
  s.field("confirm", confirm);
  s.field("score", score);
  s.field("textbox", textbox);
  s.field("pause_score_animation", pause_score_animation);
  s.field("text_button", text_button);
  s.field("text_answer", text_answer);
  s.field("target_scroll", target_scroll);
  s.field("current_scroll", current_scroll);
  s.field("swiping", swiping);
  // Written front first, so the first number is the id of the toast that is next to be shown.
  s.field("ach_queue", std::vector<double>(ach_queue.begin(), ach_queue.end()));
  // Only the number of words is written, not the words.
  s.field("dictionary_size", static_cast<double>(dictionary.size()));
}
