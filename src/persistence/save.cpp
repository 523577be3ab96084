#include "persistence/save.h"

#include "core/game.h"

namespace {
// Norwegian device languages: Bokmål, Nynorsk and plain Norwegian.
bool norwegian_device(const std::string& lang) {
  return lang == "no" || lang == "nb" || lang == "nn";
}
}  // namespace

void secure_load(Game& game) {
  trace_call(game, "secure_load");
  if (!game.plat.files.exists("save.dat"))
    game.language = norwegian_device(game.plat.device.language) ? 1 : 0;
  secure_save(game);
}

void secure_save(Game& game) { trace_call(game, "secure_save"); }
