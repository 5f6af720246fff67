#pragma once
// Libraries the engine opens when it first needs them (the window, sound and HTTP backends), so
// that a launch that never uses them does not map them.

#include <string>

namespace engine {

// Opens `file` (a soname or a path) for the rest of the process; it is never closed. Null, with
// `why` set to the loader's reason, when it cannot be opened.
void* openSharedLibrary(const std::string& file, std::string& why);

// The address of `symbol` in a library opened above; null when it has none.
void* sharedSymbol(void* library, const char* symbol);

}  // namespace engine
