#pragma once
// What libseams_http.so offers the engine: the requests of http_client.h and the configuration
// server, as one table its entry point `seams_http_library` returns. The engine and the library
// come from the same build; the version turns away a stale library left beside a newer program.
#include <string>

#include "platform/services/http_client.h"

namespace engine::http {

inline constexpr int kLibraryVersion = 1;

struct Library {
  int version;
  Result (*get)(const std::string& url, int timeoutSeconds, size_t maxBytes);
  Result (*postJson)(const std::string& url, const std::string& body, int timeoutSeconds, const Cutoff* cutoff);
  int (*serveFile)(const std::string& file, int port);
};

}  // namespace engine::http

extern "C" {
using SeamsHttpLibraryEntry = const engine::http::Library* (*)();
}
