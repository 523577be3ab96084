/*
 * Finds the fallback for a UI text and hands the members of Texts to a field sink. The fallback is
 * a linear search of a small table; the walk is generated from core/text_keys.def, the same list
 * that declares the members, so a new key needs no edit here.
 */
#include "core/texts.h"

namespace {
struct OtherDefault {
  std::string_view key, text;
};
constexpr OtherDefault other_defaults[] = {
    {"TXT_ACH_DESC_LETTER_10_PART_1", "TXT_ACH_DESC_LETTER_10"},
    {"TXT_ACH_DESC_LETTER_10_PART_2", "TXT_ACH_DESC_LETTER_10"},
    {"TXT_MISSION_OBJECTIVE_WORD_LENGTH_PART_1", "TXT_MISSION_OBJECTIVE_WORD_LENGTH"},
    {"TXT_MISSION_OBJECTIVE_WORD_LENGTH_PART_2", "TXT_MISSION_OBJECTIVE_WORD_LENGTH"},
    {"TXT_SCORED_POINTS_PART_1", "TXT_SCORED_POINTS"},
    {"TXT_SCORED_POINTS_PART_2", "TXT_SCORED_POINTS"},
    {"TXT_DESC_INFO_TROPHY", "TXT_DESC_TROPHY"},
    {"TXT_DESC_INFO_SCORE", "TXT_DESC_SCORE"},
    {"TXT_DESC_INFO_MOVES", "TXT_DESC_MOVES"},
    {"TXT_DESC_INFO_TIME", "TXT_DESC_TIME"},
    {"TXT_DESC_INFO_POWER", "TXT_DESC_POWER"},
};
}  // namespace

std::string_view default_text(std::string_view key) {
  for (const auto& d : other_defaults)
    if (d.key == key) return d.text;
  // This view is the caller's own, so it lives no longer than the key passed in.
  return key;
}

void Texts::describe_texts(FieldSink& sink) const {
#define TEXT_KEY(name) sink.field(#name, name);
#include "core/text_keys.def"
#undef TEXT_KEY
}
