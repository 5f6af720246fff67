#include "platform/storage/browser_store.h"

namespace engine {

#if defined(__EMSCRIPTEN__)

// browser_store.js: the write-back starts when the current frame ends.
extern "C" void seams_keep_in_browser();

void keepStoreInBrowser() { seams_keep_in_browser(); }

#else

void keepStoreInBrowser() {}

#endif

}  // namespace engine
