/*
 * Turns a language number into its code, with English as the fallback: 0, -1 and 7 all give
 * "en-GB".
 */
#include "core/language_code.h"

std::string language_code(int language) { return language == 1 ? "no-NB" : "en-GB"; }
