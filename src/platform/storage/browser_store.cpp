#include "platform/storage/browser_store.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)

// One write-back at a time: a save during a write-back asks for one more after it.
EM_JS(void, seams_sync_to_indexeddb, (), {
  if (Module.seamsSyncing) {
    Module.seamsSyncAgain = true;
    return;
  }
  Module.seamsSyncing = true;
  var done = function(error) {
    if (error) console.error('progress: cannot keep it in the browser: ' + error);
    Module.seamsSyncing = false;
    if (Module.seamsSyncAgain) {
      Module.seamsSyncAgain = false;
      _seams_sync_again();
    } else if (Module.onProgressKept)
      Module.onProgressKept();
  };
  FS.syncfs(false, done);
});

extern "C" EMSCRIPTEN_KEEPALIVE void seams_sync_again() { seams_sync_to_indexeddb(); }

void keepStoreInBrowser() { seams_sync_to_indexeddb(); }

#else

void keepStoreInBrowser() {}

#endif

}  // namespace engine
