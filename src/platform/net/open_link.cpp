/*
 * Hands the address to SDL, whose zero return means success.
 */
#include "platform/net/open_link.h"

#include <SDL.h>

bool open_link_in_browser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }
