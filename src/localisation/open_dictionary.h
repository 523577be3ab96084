#pragma once
#include <cstddef>
#include <string>

class Game;

// Where the archive of a language is: the file area (downloaded), else the
// shipped assets; "" when neither has it.
std::string dictionary_archive_path(const Game& game, const std::string& code);
// True when the archive of `code` in use is the one installed with the
// game, not a download in the file area.
bool dictionary_archive_shipped(const Game& game, const std::string& code);
// The size of one piece of the inflated word file the open reads the list
// from: small beside the list, large enough that reading it costs little per
// piece.
constexpr size_t dictionary_piece_bytes = 256 << 10;
// A piece is inflated in parts this size, each part's lines read beside the
// inflate of the next (on a second thread where there is one): small, so
// that the lines of the last part, which nothing is left to overlap, are
// soon read.
constexpr size_t dictionary_part_bytes = 64 << 10;
// Reads the dictionary of `code` into g.dictionary (a list it held is let
// go as the open starts, its memory taking the new one); a missing or unreadable
// archive switches the game to English (language 0 and its texts). A
// damaged archive installed with the game keeps the player's language in
// the save and leaves a start-up notice saying so in that language.
void open_dictionary(Game& game, const std::string& code);
// The start-up's open of `code`: whole at once, or, as the game's
// configuration says (dictionary_pieces_per_frame), behind the frames, the
// first frame showing before any of the list is read. Its fallbacks and
// notice are open_dictionary's.
void start_dictionary_open(Game& game, const std::string& code);
