#pragma once
// Filling the game's texts from a language file.

#include <string>

class Game;

// Loads every UI text of the language `code` ("en-GB" or "no-NB") from
// "<code>.ini". A text missing there (no file, no section or no key) comes
// from the English file, else from its default; one line on standard error
// then names the file and how many texts it lacked.
void update_language(Game& game, const std::string& code);
