#pragma once
// OpenGL for the renderer and the window: on the desktop 3.3 core through libepoxy, in the browser
// WebGL 2 through emscripten's OpenGL ES 3.0 headers. The renderer keeps to what both have.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
