#include "core/textbox.h"

#include "core/game.h"

void textbox_open(Game& g, const std::string& title, int kind, const std::string& text) {
  trace_call(g, "textbox_open");
}
void textbox_close(Game& g) { trace_call(g, "textbox_close"); }
int message_in_level(Game& g) { return 0; }
