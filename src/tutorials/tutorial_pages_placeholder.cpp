// Stands in for the pages' drawing until tutorials/tutorial_pages.cpp comes.
#include "tutorials/tutorial_pages.h"

void draw_tutorial_page(Game&, Canvas&, const parent_tutorial&) {}
