#pragma once
class Game;

// Resets the saved progress, keeping the language and the sound setting, and
// deletes the old builds' "savedata.ini". It does not save: "save.dat" keeps
// the old progress until the next secure_save.
void delete_data(Game& game);
