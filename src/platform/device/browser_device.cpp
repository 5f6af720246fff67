/*
 * Bridges C++ calls to small JavaScript bodies compiled in with EM_JS, which hand back plain ints
 * that the wrappers turn into a bool or pass on. Outside an Emscripten build the file compiles to
 * nothing.
 */
#include "platform/device/browser_device.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

namespace engine::browser {

namespace {
EM_JS(int, seams_online, (), { return (typeof navigator == 'undefined' || navigator.onLine != false) ? 1 : 0; });
EM_JS(int, seams_open_page, (const char* url), {
  try {
    return window.open(UTF8ToString(url), '_blank', 'noopener') ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
EM_JS(int, seams_vibrate, (int ms), {
  try {
    return (navigator.vibrate && navigator.vibrate(ms)) ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
// navigator.deviceMemory counts gigabytes, so 0.5 becomes 512 and 8 becomes 8192.
EM_JS(int, seams_device_memory_mb, (), {
  return (typeof navigator != 'undefined' && navigator.deviceMemory) ? Math.round(navigator.deviceMemory * 1024) : 0;
});
}  // namespace

bool online() { return seams_online() != 0; }
bool openPage(const std::string& url) { return seams_open_page(url.c_str()) != 0; }
bool vibrate(int milliseconds) { return seams_vibrate(milliseconds) != 0; }
int deviceMemoryMb() { return seams_device_memory_mb(); }

}  // namespace engine::browser
#endif
