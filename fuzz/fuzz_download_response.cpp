// The dictionary download's answer: the input is every byte the server
// sends back (status line, headers, body), served from 127.0.0.1 to the
// game's real transfer, whose result the language screen then judges. The
// game ends each round idle, with at most the dialog that says how it went.

#include <cstdlib>
#include <string>

#include "core/textbox.h"
#include "fuzz_game.h"
#include "localisation/dictionary_download.h"
#include "localisation/word_file.h"
#include "kit/raw_server.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RawServer server;
  Kit& kit = fuzz_kit();
  Game& g = kit.game();
  static const bool host_set = [] {
    setenv("GLYPHFALL_DLC_HOST", server.origin().c_str(), 1);
    return true;
  }();
  (void)host_set;
  server.set_answers({fuzz_text(data, size)});
  start_dictionary_download(g, "no-NB");
  for (int i = 0; i < 2000 && g.downloading == 1; ++i) kit.step();
  if (g.downloading == 1) cancel_dictionary_download(g);
  textbox_close(g);
  if (g.downloading != 0 || g.loading != 0) std::abort();
  remove_dictionary_files(g, "no-NB");
  kit.step();
  return 0;
}
