#pragma once
// The pages of the tutorial picture books: a title, an upper and a lower
// picture, each with its text, for every page of every tutorial scene.

#include <string>
#include <vector>

#include "tutorials/parent_tutorial.h"

class Game;

// Draws the page `scene.page` of tutorial `scene.tutorial` over its frame.
void draw_tutorial_page(Game& g, Canvas& canvas, const parent_tutorial& scene);

// Where a page's texts stand, and how wide they wrap.
constexpr double tutorial_text_x = 540;
constexpr double tutorial_upper_text_y = 585;
constexpr double tutorial_lower_text_y = 1065;
constexpr double tutorial_text_wrap = 840;

// The texts of one page as the player reads them: its title and the upper and
// lower text (two texts joined with a blank). Empty title for a page no
// tutorial has.
struct TutorialPageTexts {
  std::string title, upper, lower;
};
TutorialPageTexts tutorial_page_texts(const Game& g, int tutorial, int page);

// Every (tutorial, page) that has a page, in table order.
struct TutorialPageId {
  int tutorial, page;
};
std::vector<TutorialPageId> tutorial_page_ids();
