#include "platform/services/http_client.h"

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/services/http_library.h"

namespace engine::http {

namespace {

constexpr const char* kLibraryName = "libseams_http.so";

struct Opened {
  const Library* library = nullptr;
  std::string why;
};

// The library lives beside the program; a program elsewhere in the build tree (the tests) finds
// it where the build put it.
std::vector<std::string> libraryFolders() {
  std::vector<std::string> folders;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) folders.push_back(self.parent_path().string());
  folders.push_back(SEAMS_LIBRARY_DIR);
  return folders;
}

// Opened on the first request, from whichever thread sends it, and kept.
const Opened& opened() {
  static const Opened o = [] {
    Opened out;
    for (const std::string& folder : libraryFolders()) {
      const std::string path = folder + "/" + kLibraryName;
      void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!handle) {
        const char* error = dlerror();
        if (out.why.empty()) out.why = error ? error : path;
        continue;
      }
      auto entry = reinterpret_cast<SeamsHttpLibraryEntry>(dlsym(handle, "seams_http_library"));
      const Library* library = entry ? entry() : nullptr;
      if (!library || library->version != kLibraryVersion) {
        out.why = path + " is not this build's HTTP library";
        continue;
      }
      out.library = library;
      return out;
    }
    out.why = "cannot open the HTTP library: " + out.why;
    return out;
  }();
  return o;
}

Result unavailable(const std::string& why) {
  Result r;
  r.error = why;
  return r;
}

}  // namespace

Result get(const std::string& url, int timeoutSeconds, size_t maxBytes) {
  const Opened& o = opened();
  return o.library ? o.library->get(url, timeoutSeconds, maxBytes) : unavailable(o.why);
}

Result postJson(const std::string& url, const std::string& body, int timeoutSeconds, const Cutoff* cutoff) {
  const Opened& o = opened();
  return o.library ? o.library->postJson(url, body, timeoutSeconds, cutoff) : unavailable(o.why);
}

int serveFile(const std::string& file, int port) {
  const Opened& o = opened();
  if (o.library) return o.library->serveFile(file, port);
  std::fprintf(stderr, "seams: %s\n", o.why.c_str());
  return 1;
}

}  // namespace engine::http

#else
// The browser build has no threads for these blocking calls to run on, and a page cannot open
// sockets: requests fail at once and say so. The services keep working from what they stored.
namespace engine::http {

namespace {
Result unavailable() {
  Result r;
  r.error = "the browser build sends no HTTP requests";
  return r;
}
}  // namespace

Result get(const std::string&, int, size_t) { return unavailable(); }
Result postJson(const std::string&, const std::string&, int, const Cutoff*) { return unavailable(); }
int serveFile(const std::string&, int) { return 1; }

}  // namespace engine::http
#endif
