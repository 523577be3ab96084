#pragma once
// The UI texts: one game-wide text variable per key of the language files,
// named after its key, all replaced together by update_language.

#include <string>
#include <string_view>

#include "platform/runtime/fields.h"

class Game;

struct Texts {
#define TEXT_KEY(name) std::string name = #name;
#include "localisation/text_keys.def"
#undef TEXT_KEY
  void describe_texts(FieldSink& sink) const;
};

// The text a key shows when the language file lacks it: the key's own name,
// or for a few keys the name of a related key.
std::string_view default_text(std::string_view key);

// Loads every UI text of the language `code` ("en-GB" or "no-NB") from
// "<code>.ini". A text missing there (no file, no section or no key) comes
// from the English file, else from its default; one line on standard error
// then names the file and how many texts it lacked.
void update_language(Game& game, const std::string& code);
