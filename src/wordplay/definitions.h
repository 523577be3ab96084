#pragma once
// What a word means: the senses in "definitions-<code>.zip" of the current
// language (the file area's copy, else the shipped one), read the first
// time a definition is asked for. A language without such an archive, or
// with a damaged one, has none; a damaged one is logged once.

#include <string>
#include <vector>

class Game;

std::string definitions_archive_name(const std::string& code);  // "definitions-" + code + ".zip"
// The senses of a word (UTF-8 capitals) in the current language, each such
// as "n. a dwelling..."; empty when it has none.
std::vector<std::string> define_word(Game& g, const std::string& word);
// The senses numbered one a line, as the review shows them, or
// TXT_NO_DEFINITION.
std::string definition_text(Game& g, const std::string& word);
