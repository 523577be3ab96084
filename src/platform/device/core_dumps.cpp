#include "platform/device/core_dumps.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/prctl.h>
#include <sys/resource.h>
#endif

void keep_secrets_out_of_core_files() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // Both: a core limit alone is lifted by a core pattern that pipes to a
  // program, which only the dumpable flag stops.
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  struct rlimit none {};
  ::setrlimit(RLIMIT_CORE, &none);
#endif
}
