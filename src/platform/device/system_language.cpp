/*
 * Takes the first locale SDL lists, in lower case, keeping "en" when there is no list or no
 * language.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include <cctype>

std::string system_language() {
  std::string lang = "en";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      lang = locales[0].language;
      for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    SDL_free(locales);
  }
  return lang;
}
