#pragma once
#include <string>

// Opens a web address in the system's browser; false when the system
// refused (a true result does not prove that a browser opened).
bool open_link_in_browser(const std::string& url);
