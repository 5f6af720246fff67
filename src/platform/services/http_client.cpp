#include "platform/services/http_client.h"

#if !defined(__EMSCRIPTEN__)

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/shared_library.h"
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
      std::string why;
      void* handle = openSharedLibrary(path, why);
      if (!handle) {
        if (out.why.empty()) out.why = why;
        continue;
      }
      auto entry = reinterpret_cast<SeamsHttpLibraryEntry>(sharedSymbol(handle, "seams_http_library"));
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
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

// The browser build has no threads for the blocking calls to run on, and a page cannot open
// sockets: those fail at once and say so. Its requests go through the page's fetch instead.
namespace engine::http {

namespace {

Result unavailable() {
  Result r;
  r.error = "the browser build sends no blocking HTTP requests";
  return r;
}

// One request in flight: what its answer goes to and what the messages about it name.
struct Call {
  std::function<void(Result)> done;
  std::string body;   // the request's body, read by the browser from here
  std::string where;  // host[:port], as the messages name it
  size_t maxBytes = 0;
  int timeoutSeconds = 0;
  bool post = false;
  double started = 0.0;  // ms, emscripten_get_now()
};

// The host and port of an http:// or https:// address, or empty when it is not one.
std::string whereOf(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    if (url.rfind(scheme, 0) == 0) {
      const std::string rest = url.substr(std::strlen(scheme));
      return rest.substr(0, rest.find_first_of("/?#"));
    }
  }
  return {};
}

// A response header by name (any letter case), from the browser's text of all of them. Another
// origin's answer shows only the headers its server exposes (Access-Control-Expose-Headers).
std::string header(emscripten_fetch_t* fetch, const std::string& name) {
  const size_t length = emscripten_fetch_get_response_headers_length(fetch);
  if (length == 0) return {};
  std::string all(length + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, all.data(), all.size());
  all.resize(std::strlen(all.c_str()));
  auto lower = [](std::string t) {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    return t;
  };
  const std::string wanted = lower(name);
  size_t at = 0;
  while (at < all.size()) {
    size_t end = all.find('\n', at);
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t colon = line.find(':');
    if (colon == std::string::npos || lower(line.substr(0, colon)) != wanted) continue;
    const size_t begin = line.find_first_not_of(' ', colon + 1);
    return begin == std::string::npos ? std::string() : line.substr(begin);
  }
  return {};
}

// Both ends of a request, a whole answer (any status) or none.
void finished(emscripten_fetch_t* fetch) {
  std::unique_ptr<Call> call(static_cast<Call*>(fetch->userData));
  Result r;
  const double elapsed = emscripten_get_now() - call->started;
  if (fetch->status == 0) {
    // The browser's own timeout fires at the bound; a little early by the page's clock at most.
    if (elapsed >= call->timeoutSeconds * 1000.0 - 50.0) {
      r.error =
          call->post ? "no whole answer in time" : "timed out after " + std::to_string(call->timeoutSeconds) + " s";
    } else {
      r.error = "could not reach " + call->where + " (refused, offline, or not allowed for this page)";
    }
  } else if (call->maxBytes && fetch->numBytes > call->maxBytes) {
    r.error = "the answer is longer than " + std::to_string(call->maxBytes) + " bytes";
  } else {
    r.status = fetch->status;
    if (fetch->data) r.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    r.retryAfter = header(fetch, "Retry-After");
  }
  emscripten_fetch_close(fetch);
  call->done(std::move(r));
}

// An answer known before asking, delivered like any other: later, from the event loop.
void answerLater(std::unique_ptr<Call> call, std::string error) {
  struct Later {
    std::unique_ptr<Call> call;
    std::string error;
  };
  emscripten_set_timeout(
      [](void* p) {
        std::unique_ptr<Later> later(static_cast<Later*>(p));
        Result r;
        r.error = std::move(later->error);
        later->call->done(std::move(r));
      },
      0, new Later{std::move(call), std::move(error)});
}

void send(const std::string& url, const char* method, std::unique_ptr<Call> call) {
  call->where = whereOf(url);
  if (call->where.empty()) {
    answerLater(std::move(call), "only http:// and https:// addresses are supported");
    return;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, method);
  // REPLACE: straight to the network, never the page's fetch cache in IndexedDB.
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
  attr.timeoutMSecs = static_cast<unsigned long>(call->timeoutSeconds) * 1000;
  attr.onsuccess = finished;
  attr.onerror = finished;
  static const char* const kJson[] = {"Content-Type", "application/json", nullptr};
  if (call->post) {
    attr.requestHeaders = kJson;
    attr.requestData = call->body.data();
    attr.requestDataSize = call->body.size();
  }
  call->started = emscripten_get_now();
  Call* raw = call.release();
  attr.userData = raw;
  if (!emscripten_fetch(&attr, url.c_str())) {
    answerLater(std::unique_ptr<Call>(raw), "the browser did not start the request");
  }
}

}  // namespace

Result get(const std::string&, int, size_t) { return unavailable(); }
Result postJson(const std::string&, const std::string&, int, const Cutoff*) { return unavailable(); }
int serveFile(const std::string&, int) { return 1; }

void getAsync(const std::string& url, int timeoutSeconds, size_t maxBytes, std::function<void(Result)> done) {
  auto call = std::make_unique<Call>();
  call->done = std::move(done);
  call->maxBytes = maxBytes;
  call->timeoutSeconds = timeoutSeconds;
  send(url, "GET", std::move(call));
}

void postJsonAsync(const std::string& url, const std::string& body, int timeoutSeconds,
                   std::function<void(Result)> done) {
  auto call = std::make_unique<Call>();
  call->done = std::move(done);
  call->body = body;
  call->timeoutSeconds = timeoutSeconds;
  call->post = true;
  send(url, "POST", std::move(call));
}

}  // namespace engine::http
#endif
