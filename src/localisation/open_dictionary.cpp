#include "localisation/open_dictionary.h"

#include <cstdio>
#include <new>

#include "core/game.h"
#include "localisation/texts.h"
#include "localisation/word_file.h"
#include "platform/device/free_memory.h"

namespace {
// The size of one piece of the inflated word file: small beside the list,
// large enough that reading it costs little per piece.
constexpr size_t piece_bytes = 256 << 10;

// Reads the whole word list of `code` into g.dictionary, straight from the
// archive in memory as it is inflated, so a full or read-only data folder
// still plays and the whole inflated text is never held at once.
WordFileOpen read_words(Game& g, const std::string& code, std::string* why) {
  const std::string archive = dictionary_archive_path(g, code);
  if (archive.empty()) return WordFileOpen::missing;
  ZipEntryReader reader;
  ZipRead read = reader.open(archive, dictionary_text_name(code));
  try {
    DictionaryBuilder words;
    WordLines lines(&words);
    std::string_view piece;
    while (read == ZipRead::ok && !reader.at_end()) {
      read = reader.read(&piece, piece_bytes);
      lines.feed(piece);
    }
    if (read == ZipRead::ok) {
      if (!lines.finish()) {
        *why = archive + ": holds no word list";
        return WordFileOpen::broken;
      }
      g.dictionary = words.finish();
      // The blocks the list was read into are free now; they would stay in
      // the game's memory beside the list.
      return_free_memory();
      return WordFileOpen::ok;
    }
  } catch (const std::bad_alloc&) {
    *why = archive + ": out of memory";
    return WordFileOpen::unreadable;
  }
  *why = reader.error();
  return word_file_open_result(read);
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
