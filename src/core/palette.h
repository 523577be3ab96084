#pragma once
// The colour-blind look: while colour_blind is on, every sprite that shows a
// tile colour is drawn from its colour-blind twin (other palette, a shape
// mark per colour), wherever the game draws it.

class Game;
class Canvas;

// Sets the canvas's sprite looks for the player's choice; called before
// each frame is drawn, so a switch shows at once.
void apply_palette(const Game& g, Canvas& canvas);
