#pragma once
// What the browser's page learns from the game: the moments of its start
// (its loading screen and tests wait for them) and a read-only look at the
// game's state for tests. The desktop has no page: these do nothing there.

#include <functional>
#include <string>

// A moment of the start, such as "firstFrame" or "menuReady", `ms` after it
// began.
void mark_page(const char* moment, double ms);

// How the page's test hook reads the game's state (its JSON dump).
void offer_state_to_page(std::function<std::string()> dump);
