#pragma once
// The dialog box: one modal panel with a title, a text and buttons chosen by
// text_button; what an answer does is chosen by text_answer.

#include <string>

class Game;

constexpr int textbox_ok = 0;
constexpr int textbox_yes_no = 1;
constexpr int textbox_progress = 2;

void textbox_open(Game& g, const std::string& title, int kind, const std::string& text);
void textbox_close(Game& g);
// 1 while a message that covers the board is open in a timed level.
int message_in_level(Game& g);
