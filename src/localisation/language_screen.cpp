/*
 * Lists the languages and changes to the one tapped. A tap goes from the list item to
 * choose_language, which opens the archive on the device or starts a download; a readable archive
 * from either reaches switch_language, which hands the open word file to ctrl_language. That
 * controller reads a slice per step into its builder and puts the finished list in the game's
 * dictionary. The loading flag joins these parts: it blocks taps and, with no download running,
 * lets the loader read.
 */
#include "localisation/language_screen.h"

#include <cstdio>

#include "core/answers.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "localisation/dictionary_download.h"
#include "localisation/progress_bar.h"
#include "platform/device/free_memory.h"
#include "ui/back_button.h"
#include "ui/scroll.h"
#include "ui/swipe_area.h"
#include "localisation/open_dictionary.h"
#include "localisation/update_language.h"

namespace {
// The clock is read only every 1024 words, so a slice can run over this by the time those words
// take.
constexpr int64_t slice_millis = 33;
// Headless runs keep their clock still within a frame, so a word cap keeps
// their loading sliced too.
constexpr int64_t slice_max_words = 50000;

struct LanguageEntry {
  int language;
  const char* code;
  const char* caption;
};
constexpr LanguageEntry languages[] = {{0, "en-GB", "ENGLISH"}, {1, "no-NB", "NORSK"}};

bool archive_present(Game& g, const std::string& code) {
  return !dictionary_archive_path(g, code).empty();
}

// A missing archive is offered for download only where a host serves it.
bool download_offered(Game& g, const std::string& code) {
  return !archive_present(g, code) && !dlc_host().empty();
}
}  // namespace

void switch_language(Game& g, const std::string& code, WordFile file) {
  // An open still running from the start would put its list over this one.
  g.finish_dictionary_open();
  for (const LanguageEntry& e : languages)
    if (code == e.code) g.language = e.language;
  // A language kept aside because its list could not be read at the start gives way to the new
  // choice.
  g.kept_language = -1;
  update_language(g, code);
  g.dictionary.clear();
  g.loading = 1;
  ctrl_language* c = g.rt.first<ctrl_language>();
  if (!c) c = g.rt.create<ctrl_language>(0, 0);
  // The count is taken before the file is moved into the controller.
  c->num_words = file.count();
  c->cur_words = 0;
  c->dic_file = std::move(file);
  // A fresh builder, so that words read by a load this one replaces do not end up in the new list.
  c->words = DictionaryBuilder();
  c->filename = dictionary_text_name(code);
  open_progress_dialog(g, g.TXT_LOADING, textbox_progress, g.TXT_DESC_LOADING);
  g.flow.events.announce(g, LanguageChanged{g.language, code});
}

void choose_language(Game& g, int language, const std::string& code) {
  play_sound(g, "sound_button_menu");
  if (archive_present(g, code)) {
    WordFile file;
    std::string why;
    // Asked before any removal: dictionary_archive_shipped says no while a downloaded archive
    // exists, so once that is removed the answer could turn to yes for an installed one.
    const bool installed = dictionary_archive_shipped(g, code);
    switch (open_word_file(g, code, &file, &why)) {
      case WordFileOpen::ok:
        switch_language(g, code, std::move(file));
        break;
      case WordFileOpen::missing:
      case WordFileOpen::broken:
        if (installed) {
          std::fprintf(stderr, "glyphfall: dictionary: %s\n", why.c_str());
        } else {
          std::fprintf(stderr, "glyphfall: dictionary: %s; removed it\n", why.c_str());
          remove_dictionary_files(g, code);
        }
        show_bad_dictionary_dialog(g, installed);
        break;
      case WordFileOpen::unreadable:
        // Nothing says the archive is bad: it stays for the next try.
        std::fprintf(stderr, "glyphfall: dictionary: cannot read %s\n", why.c_str());
        g.text_answer = AnswerCode::information;
        textbox_open(g, g.TXT_ERROR, textbox_ok, g.TXT_DESC_DICTIONARY_UNREADABLE);
        break;
    }
  } else if (dlc_host().empty()) {
    show_not_installed_dialog(g);
  } else {
    start_dictionary_download(g, code);
  }
}

void ctrl_language::on_scene_start() {
  game().loading = 0;
  num_words = 0;
  cur_words = 0;
}

void ctrl_language::on_step() {
  Game& g = game();
  // Idle unless a switch has handed over an open file; closing it below ends the reading until the
  // next switch.
  if (g.loading != 1 || g.downloading != 0 || !dic_file.is_open()) return;
  const int64_t start = g.plat.clock->millis();
  // With the clock standing still, a file of 120000 lines takes three steps: 50000, 50000 and
  // 20000.
  for (int64_t n = 0; !dic_file.at_end() && n < slice_max_words; ++n) {
    if ((n & 1023) == 1023 && g.plat.clock->millis() - start >= slice_millis) break;
    std::string_view word = dic_file.read_line();
    // A blank line (the file's last) holds no word.
    if (!word.empty()) words.add_utf8(word);
    // Blank lines are counted here too, so this is the number of lines read, not of words kept.
    ++cur_words;
  }
  if (!dic_file.at_end()) return;
  dic_file.close();
  // The list is put in place before loading drops to 0, so taps are let through only with the new
  // dictionary ready.
  g.dictionary = words.finish();
  return_free_memory();
  g.loading = 0;
  textbox_close(g);
  play_sound(g, "sound_confirmation_positive");
}

// dictionary_download_result drops a result whose number is not the running download's, so no
// check is needed here.
void ctrl_language::on_async(int64_t request, const std::string& kind, int status,
                             const std::string& body) {
  dictionary_download_result(game(), request, kind, status, body);
}

void ctrl_language::describe(FieldSink& s) const {
  s.field("filename", filename);
  s.field("num_words", num_words);
  s.field("cur_words", cur_words);
}

void obj_language::on_scene_start() {
  current_scroll = target_scroll = 0;
  // Items left from an earlier start are destroyed first, or the rows would double.
  for (auto* item : runtime().all<obj_button_lang_item>()) runtime().destroy(item);
  for (int pos = 0; pos < 2; ++pos) {
    auto* item = runtime().create<obj_button_lang_item>(540, 780 + 240.0 * pos);
    item->pos = pos;
    item->language = languages[pos].language;
    item->langcode = languages[pos].code;
  }
}

void obj_language::on_step() {
  if (game().swiping == 0) current_scroll = ease_scroll(current_scroll, target_scroll);
}

void obj_language::describe(FieldSink& s) const {
  s.field("current_scroll", current_scroll);
  s.field("target_scroll", target_scroll);
}

void obj_button_lang_item::on_create() {
  depth = 200;
  mask = {-360, -60, 360, 60};
}

void obj_button_lang_item::on_step() {
  button_title.clear();
  for (const LanguageEntry& e : languages)
    if (e.language == language) button_title = e.caption;
  double scroll = 0;
  if (auto* list = runtime().first<obj_language>()) scroll = list->current_scroll;
  // Row 1 at a scroll of 100 stands at 780 + 240 - 100 = 920; the position is worked out anew each
  // step, so errors cannot add up.
  y = 780 + 240.0 * pos - scroll;
}

void obj_button_lang_item::on_user_event(int event) {
  Game& g = game();
  // loading is 1 during a download as well as during a load, so a tap cannot start a second one
  // over either.
  if (event != tap_event || g.textbox != 0 || g.loading == 1 || list_input_blocked(g)) return;
  if (language == g.language) return;
  choose_language(g, language, langcode);
}

void obj_button_lang_item::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.draw_sprite("spr_button_720x120", 0, x, y);
  canvas.draw_sprite("spr_flag_90x60", language == 1 ? 1 : 0, x - 280, y);
  if (language == g.language) canvas.draw_sprite("spr_check_60x60", 0, x + 290, y);
  if (download_offered(g, langcode)) canvas.draw_sprite("spr_download_60x60", 0, x + 290, y);
  canvas.set_text(g.font_orator_45, colors::white);
  canvas.draw_text(x, y + 4, button_title);
}

void obj_button_lang_item::describe(FieldSink& s) const {
  s.field("pos", pos);
  s.field("language", language);
  s.field("langcode", langcode);
  s.field("button_title", button_title);
}

void build_room_language(Runtime& rt) {
  rt.create<ctrl_language>(0, 0);
  rt.create<obj_language>(0, 0);
  rt.create<obj_button_back>(540, 1700);
}
