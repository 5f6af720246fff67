#pragma once
// SDL, opened the first time the window, the display or a rumble is asked for. A headless run
// never maps it, nor the display, input and sound libraries it brings with it, which would cost
// a launch more than the rest of the engine's libraries together. In the browser SDL is part of
// the page and the table points straight at it.
#include <SDL.h>

#include <string>

namespace engine::sdl {

// clang-format off
#define SEAMS_SDL_FUNCTIONS(X) \
  X(SDL_CreateWindow) \
  X(SDL_DestroyWindow) \
  X(SDL_DisableScreenSaver) \
  X(SDL_EnableScreenSaver) \
  X(SDL_GL_CreateContext) \
  X(SDL_GL_DeleteContext) \
  X(SDL_GL_GetDrawableSize) \
  X(SDL_GL_MakeCurrent) \
  X(SDL_GL_SetAttribute) \
  X(SDL_GL_SetSwapInterval) \
  X(SDL_GL_SwapWindow) \
  X(SDL_GetCurrentDisplayMode) \
  X(SDL_GetCurrentVideoDriver) \
  X(SDL_GetError) \
  X(SDL_GetKeyName) \
  X(SDL_GetRelativeMouseMode) \
  X(SDL_GetWindowFlags) \
  X(SDL_GetWindowSize) \
  X(SDL_HapticClose) \
  X(SDL_HapticOpen) \
  X(SDL_HapticRumbleInit) \
  X(SDL_HapticRumblePlay) \
  X(SDL_InitSubSystem) \
  X(SDL_NumHaptics) \
  X(SDL_PollEvent) \
  X(SDL_QuitSubSystem) \
  X(SDL_SetHint) \
  X(SDL_SetHintWithPriority) \
  X(SDL_SetRelativeMouseMode) \
  X(SDL_SetWindowFullscreen) \
  X(SDL_WasInit)
// clang-format on

// The functions the engine calls, under their own names.
struct Api {
#define SEAMS_SDL_POINTER(name) decltype(&::name) name = nullptr;
  SEAMS_SDL_FUNCTIONS(SEAMS_SDL_POINTER)
#undef SEAMS_SDL_POINTER
};

// Opens the library on the first call (any thread). Null when it cannot be opened or lacks a
// function; `why` then says so, on every call.
const Api* load(std::string* why = nullptr);

// The functions when the library is open already, else null: what a run that never opened a
// window asks (is video up? the display's mode) is answered without opening it.
const Api* loaded();

}  // namespace engine::sdl
