#pragma once
class Game;

// Shows the tutorial due for this trigger, if any; true when one opened.
bool check_tutorial(Game& game, int trigger_kind, int level);
// Marks a level's tutorials as unseen, so the help button shows them again.
void reset_tutorial_level(Game& game, int level);
