/*
 * Finds the senses of a word by loading one language's definitions list into the Game on the first
 * request and keeping it there. definition_text asks define_word, which calls read_definitions
 * when nothing has been read yet or when the list held belongs to another language. The outcome
 * stays in g.definitions_state beside its code, so a language that failed is not tried again until
 * another one has been asked for in between.
 */
#include "wordplay/definitions.h"

#include <cstdio>

#include "core/game.h"
#include "platform/files/zip_extract.h"
#include "core/language_code.h"

namespace {
std::string definitions_text_name(const std::string& code) {
  return "definitions-" + code + ".txt";
}

// The copy in the file area wins even when it turns out to be damaged; an empty string means
// neither copy exists.
std::string archive_path(Game& g, const std::string& code) {
  const std::string name = definitions_archive_name(code);
  if (g.plat.files.exists(name)) return g.plat.files.path(name);
  std::string shipped = g.plat.asset("dict/" + name);
  return file_exists(shipped) ? shipped : std::string();
}

void read_definitions(Game& g, const std::string& code) {
  g.definitions.clear();
  g.definitions_code = code;
  // Set before the early returns, so each failure below leaves the language marked as tried.
  g.definitions_state = DefinitionsState::unavailable;
  const std::string path = archive_path(g, code);
  // A language without an archive simply has no definitions.
  if (path.empty()) return;
  std::string text, why;
  if (read_zip_entry(path, definitions_text_name(code), &text, &why) != ZipRead::ok) {
    std::fprintf(stderr, "glyphfall: definitions: %s; none this run\n", why.c_str());
    return;
  }
  if (!g.definitions.take(std::move(text))) {
    std::fprintf(stderr, "glyphfall: definitions: %s holds no definitions list; none this run\n",
                 path.c_str());
    return;
  }
  g.definitions_state = DefinitionsState::read;
}
}  // namespace

std::string definitions_archive_name(const std::string& code) {
  return "definitions-" + code + ".zip";
}

std::vector<std::string> define_word(Game& g, const std::string& word) {
  const std::string code = language_code(g.language);
  if (g.definitions_state == DefinitionsState::not_read || g.definitions_code != code)
    read_definitions(g, code);
  if (g.definitions_state != DefinitionsState::read) return {};
  return g.definitions.senses(word);
}

std::string definition_text(Game& g, const std::string& word) {
  std::vector<std::string> senses = define_word(g, word);
  if (senses.empty()) return g.TXT_NO_DEFINITION;
  std::string out;
  // The line break goes before each sense but the first, so two senses give "1. ..." and "2. ..."
  // with no empty line at the end.
  for (size_t i = 0; i < senses.size(); ++i)
    out += (i ? "\n" : "") + std::to_string(i + 1) + ". " + senses[i];
  return out;
}
