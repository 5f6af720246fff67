#pragma once
// The small HTTP client the service clients share (plain http only: the services are reached on
// the local network or loopback in this build). Blocking: call it from a background thread.
#include <string>

namespace engine::http {

struct Result {
  int status = 0;  // 0: no answer (bad address, refused, timed out, too long)
  std::string body;
  std::string retryAfter;  // the Retry-After header, when given
  std::string error;       // why there was no answer
  bool ok() const { return status >= 200 && status < 300; }
};

// `url` is http://host[:port][/path].
Result get(const std::string& url, int timeoutSeconds, size_t maxBytes);
Result postJson(const std::string& url, const std::string& body, int timeoutSeconds);

}  // namespace engine::http
