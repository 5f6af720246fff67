/*
 * Fills a table of SDL function pointers once and hands it out. In the browser the entries are
 * linked directly; elsewhere open() looks each one up by name and gives up at the first missing
 * one. load() does the opening, while loaded() only reads the pointer that a successful load()
 * published.
 */
#include "platform/render/sdl_library.h"

#include <atomic>

#include "platform/core/shared_library.h"

namespace engine::sdl {

namespace {

struct Opened {
  Api api;
  bool ok = false;
  std::string why;
};

std::atomic<const Api*> g_loaded{nullptr};

Opened open() {
  Opened o;
#if defined(__EMSCRIPTEN__)
#define SEAMS_SDL_LINKED(name) o.api.name = &::name;
  SEAMS_SDL_FUNCTIONS(SEAMS_SDL_LINKED)
#undef SEAMS_SDL_LINKED
  o.ok = true;
#else
  // The library is never closed: SDL keeps threads and atexit handlers of its own.
  constexpr const char* kLibrary = "libSDL2-2.0.so.0";
  void* library = openSharedLibrary(kLibrary, o.why);
  if (!library) {
    o.why = "cannot open SDL: " + o.why;
    return o;
  }
#define SEAMS_SDL_SYMBOL(name)                                                    \
  o.api.name = reinterpret_cast<decltype(&::name)>(sharedSymbol(library, #name)); \
  if (!o.api.name) {                                                              \
    o.why = std::string("SDL (") + kLibrary + ") has no " #name;                  \
    return o;                                                                     \
  }
  SEAMS_SDL_FUNCTIONS(SEAMS_SDL_SYMBOL)
#undef SEAMS_SDL_SYMBOL
  o.ok = true;
#endif
  return o;
}

}  // namespace

const Api* load(std::string* why) {
  // Initialised once even if threads race here. A failure is kept too, so it is not retried.
  static const Opened opened = open();
  if (!opened.ok) {
    if (why) *why = opened.why;
    return nullptr;
  }
  // Pairs with the acquire in loaded(): a thread that sees the pointer also sees the filled table.
  g_loaded.store(&opened.api, std::memory_order_release);
  return &opened.api;
}

const Api* loaded() { return g_loaded.load(std::memory_order_acquire); }

}  // namespace engine::sdl
