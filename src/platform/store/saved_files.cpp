#include "platform/store/saved_files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace saved_files {
void Persist() {
#ifdef __EMSCRIPTEN__
  // Defined by the page's start-up script (web/pre.js), which mounts the data folder.
  EM_ASM({
    if (Module['hexpopSyncSaves']) Module['hexpopSyncSaves']();
  });
#endif
}
}  // namespace saved_files
