#pragma once
// The two fixed bingo lists: capitals A-Z, 6 to 10 letters, each a word of
// its language's dictionary (checked by tools/make_bingo_lists.py --check).

#include <string>
#include <vector>

const std::vector<std::string>& get_bingo_array_EN();
const std::vector<std::string>& get_bingo_array_NO();
