#pragma once
// The text form of a key-value map (the cloud copy of the save): one JSON
// object whose members are numbers or strings.

#include <string>
#include <string_view>

#include "platform/files/key_value_map.h"

// Whole numbers are written without a fraction and every other number with
// enough digits to read back exactly. A number that is not finite has no JSON
// form and is left out, so a loader takes its default for that key.
std::string map_to_text(const KeyValueMap& map);
// Replaces *out with the map the text holds; false, with a reason in *error
// and *out untouched, when the text is not a JSON object of numbers and
// strings.
bool map_from_text(std::string_view text, KeyValueMap* out, std::string* error);
