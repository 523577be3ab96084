// The web time page after a level: its text reaches the date check as the
// answer to the controller's request, and whatever day it names (or fails
// to) the streak stays within its seven days.

#include <cstdlib>

#include "core/global_controller.h"
#include "economy/date_check.h"
#include "fuzz_game.h"
#include "platform/net/web_download.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Kit& kit = fuzz_kit();
  Game& g = kit.game();
  auto* controller = g.rt.first<global_controller>();
  if (!controller) std::abort();
  controller->get = 7;
  date_check_result(g, 7, page_received, 200, fuzz_text(data, size));
  if (g.days_in_a_row < 0 || g.days_in_a_row > 7) std::abort();
  return 0;
}
