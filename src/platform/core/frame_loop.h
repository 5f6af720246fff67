#pragma once
// Who drives the frames. On the desktop the program does, in a loop; in the browser the page's
// animation frames do, calling back into the program once a frame.
#include <functional>

namespace engine {

// Calls `frame` once per frame until it returns false, then returns. In the browser each frame
// waits for the page's next animation frame, giving the page its turn in between.
// noexcept: in the browser the callers' stack is unwound and rewound around each wait, which
// works only through plain calls (an exception from `frame` ends the program, as it would anyway).
void runFrameLoop(const std::function<bool()>& frame) noexcept;

// True where the host paces the frames to the display (the browser): the program must not wait
// between frames itself.
bool framesPacedByHost();

}  // namespace engine
