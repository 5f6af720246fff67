/*
 * Wraps the dlopen family: RTLD_NOW makes unresolved symbols fail at opening, not at a later call,
 * and RTLD_LOCAL keeps the library's symbols out of other libraries' lookups.
 */
#include "platform/core/shared_library.h"

#include <dlfcn.h>

namespace engine {

void* openSharedLibrary(const std::string& file, std::string& why) {
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* error = dlerror();
    why = error ? error : file;
  }
  return library;
}

void* sharedSymbol(void* library, const char* symbol) { return dlsym(library, symbol); }

}  // namespace engine
