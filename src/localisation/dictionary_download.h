#pragma once
// Fetching a language's dictionary archive from the file host, and what the
// language screen does with each result of that download.

#include <cstdint>
#include <string>

class Game;

// The host the archives come from: GLYPHFALL_DLC_HOST in the environment
// when set (tests point it at a local server; empty: none), else the build
// setting, none by default: the game ships its languages. The web edition
// names its own origin.
std::string dlc_host();
std::string dictionary_download_url(const std::string& code);

// Starts downloading the archive of `code` into the file area behind the
// progress dialog; `loading` and `downloading` stay 1 until the result or
// the dialog's cancel.
void start_dictionary_download(Game& game, const std::string& code);
// The cancel answer of that dialog: aborts the transfer, which leaves no file,
// and returns the screen to idle. The caller has closed the dialog.
void cancel_dictionary_download(Game& game);

// The error dialog of an archive that holds no readable word list; one
// `installed` with the game cannot be downloaded anew, and says so.
void show_bad_dictionary_dialog(Game& game, bool installed);
// The dialog of a language whose archive this copy lacks and no host offers.
void show_not_installed_dialog(Game& game);

// A web result: progress, finished or failed. Only the running download's
// request number is acted on. A failure, or an archive without a readable
// word list, opens the failure dialog naming its cause.
void dictionary_download_result(Game& game, int64_t request, const std::string& kind, int status,
                                const std::string& body);
