// The browser side of the frame loop's wait (src/platform/core/frame_loop.cpp): the program's
// stack is unwound, the page draws, and on its next animation frame the stack is rewound.
mergeInto(LibraryManager.library, {
  seams_next_animation_frame__deps: ['$Asyncify'],
  seams_next_animation_frame: function () {
    if (Module['onFrameDrawn']) Module['onFrameDrawn']();
    return Asyncify.handleSleep(function (wakeUp) {
      requestAnimationFrame(function () { wakeUp(); });
    });
  },
});
