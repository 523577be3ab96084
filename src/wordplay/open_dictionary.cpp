#include "wordplay/open_dictionary.h"

#include <cstdio>

#include "core/game.h"
#include "localisation/texts.h"
#include "localisation/word_file.h"

namespace {
// Reads the whole word list of `code` into g.dictionary, straight from the
// archive in memory, so a full or read-only data folder still plays.
WordFileOpen read_words(Game& g, const std::string& code, std::string* why) {
  WordFile file;
  WordFileOpen result = open_word_file(g, code, &file, why);
  if (result != WordFileOpen::ok) return result;
  Dictionary& d = g.dictionary;
  d.clear();
  while (!file.at_end()) {
    std::string_view word = file.read_line();
    if (!word.empty()) d.append_utf8(word);
  }
  d.finish();
  return WordFileOpen::ok;
}

void fall_back_to_english(Game& g) {
  g.language = 0;
  update_language(g, "en-GB");
}

// The notice the main menu shows once: in the language the player chose,
// though the run goes on in English.
void note_damaged_installed_archive(Game& g, const std::string& code) {
  const Texts english = g;
  update_language(g, code);
  g.start_up_notice = {g.TXT_ERROR, g.TXT_DESC_INSTALLED_DICTIONARY_DAMAGED};
  static_cast<Texts&>(g) = english;
}
}  // namespace

std::string language_code(int language) { return language == 1 ? "no-NB" : "en-GB"; }

bool dictionary_archive_shipped(const Game& g, const std::string& code) {
  return !g.plat.files.exists(dictionary_archive_name(code)) &&
         file_exists(g.plat.asset("dict/" + dictionary_archive_name(code)));
}

std::string dictionary_archive_path(const Game& g, const std::string& code) {
  const std::string name = dictionary_archive_name(code);
  if (g.plat.files.exists(name)) return g.plat.files.path(name);
  std::string shipped = g.plat.asset("dict/" + name);
  if (file_exists(shipped)) return shipped;
  return {};
}

void open_dictionary(Game& g, const std::string& requested) {
  trace_call(g, "open_dictionary");
  std::string why;
  if (requested != "en-GB") {
    bool shipped = dictionary_archive_shipped(g, requested);
    WordFileOpen result = read_words(g, requested, &why);
    if (result == WordFileOpen::broken && !shipped) {
      // A broken or partial download: removed so that it is offered again;
      // the archive installed with the game, if there is one, takes its place.
      std::fprintf(stderr, "glyphfall: dictionary: %s; removed it\n", why.c_str());
      remove_dictionary_files(g, requested);
      shipped = dictionary_archive_shipped(g, requested);
      if (shipped) result = read_words(g, requested, &why);
    }
    switch (result) {
      case WordFileOpen::ok:
        return;
      case WordFileOpen::missing:
        break;
      case WordFileOpen::broken:
        if (!shipped) break;
        // The install is damaged, not a download: nothing of it can be
        // removed, and the player's language stays in the save for the start
        // after a repair.
        std::fprintf(stderr, "glyphfall: dictionary: %s; playing in English\n", why.c_str());
        g.kept_language = g.language;
        note_damaged_installed_archive(g, requested);
        break;
      case WordFileOpen::unreadable:
        // Nothing says the archive is bad, only that this run cannot read
        // it: it stays, and so does the player's language in the save, so
        // the next start tries again.
        std::fprintf(stderr, "glyphfall: dictionary: cannot read %s; playing in English this run\n",
                     why.c_str());
        g.kept_language = g.language;
        break;
    }
    fall_back_to_english(g);
  }
  if (read_words(g, "en-GB", &why) == WordFileOpen::ok) return;
  g.dictionary.clear();
  std::fprintf(stderr, "glyphfall: no dictionary could be read (%s); no word will be accepted\n",
               why.empty() ? "no archive" : why.c_str());
}
