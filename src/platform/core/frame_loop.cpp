#include "platform/core/frame_loop.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)

// Hands control back to the page until its next animation frame (frame_loop.js). The build
// unwinds and rewinds the callers' stack around the wait (asyncify), so the loop reads as on the
// desktop and the callers' locals stay alive across frames. Unwinding passes plain calls only:
// hence noexcept here and on the way down from main.
extern "C" void seams_next_animation_frame() noexcept;

void runFrameLoop(const std::function<bool()>& frame) noexcept {
  while (frame()) seams_next_animation_frame();
}

bool framesPacedByHost() { return true; }

#else

void runFrameLoop(const std::function<bool()>& frame) noexcept {
  while (frame()) {
  }
}

bool framesPacedByHost() { return false; }

#endif

}  // namespace engine
