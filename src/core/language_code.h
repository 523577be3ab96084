#pragma once
#include <string>

// The language code of a `language` value: 1 gives "no-NB", anything else
// "en-GB".
std::string language_code(int language);
