#pragma once
// The UI texts: one game-wide text variable per key of the language files,
// named after its key, all replaced together when the language is loaded
// (localisation/update_language.h).

#include <string>
#include <string_view>

#include "platform/runtime/fields.h"

struct Texts {
#define TEXT_KEY(name) std::string name = #name;
#include "core/text_keys.def"
#undef TEXT_KEY
  void describe_texts(FieldSink& sink) const;
};

// The text a key shows when the language file lacks it: the key's own name,
// or for a few keys the name of a related key.
std::string_view default_text(std::string_view key);
