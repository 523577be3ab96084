#pragma once
class Game;

// Fills the dialog box's answer table: what each answer of each dialog does.
void wire_answers(Game& game);
