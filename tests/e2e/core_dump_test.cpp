// The save key is loaded at every start, and a cloud password once signed
// in: from then on a core file would hold them in clear. The real binary,
// seen from outside while it runs, started with no core limit: its core
// size limit is now 0.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "kit/save_fixture.h"
#include "platform/files/file_area.h"

namespace {

TEST(CoreDumps, TheRunningGameMakesNoCoreFileOnceItsKeyIsLoaded) {
  TempDir dir;
  // The game runs until killed; once its key file is there, what /proc
  // says of it is written down.
  const std::string script = std::string(GLYPHFALL_BINARY) +
                             " --headless --frames 100000 --data-dir " + dir.file("data") +
                             " >/dev/null 2>&1 & pid=$!; "
                             "for i in $(seq 200); do [ -f " +
                             dir.file("data/save.key") +
                             " ] && break; sleep 0.05; done; "
                             "sleep 0.2; grep \"Max core file size\" /proc/$pid/limits > " +
                             dir.file("limits") + "; kill $pid; wait $pid";
  std::system(("ulimit -c unlimited 2>/dev/null; sh -c '" + script + "'").c_str());
  const std::string limits = read_whole_file(dir.file("limits")).value_or("");
  EXPECT_NE(limits.find("Max core file size        0                    0"), std::string::npos)
      << limits;
}

}  // namespace
