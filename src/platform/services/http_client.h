#pragma once
// The small HTTP client the service clients share (plain http only: the services are reached on
// the local network or loopback in this build). Blocking: call it from a background thread.
// The browser build has no threads: there the requests are the page's own (getAsync, postJsonAsync).
#include <atomic>
#include <chrono>
#include <functional>
#include <string>

namespace engine::http {

// Lets another thread end the requests that share it sooner than their own timeout.
class Cutoff {
 public:
  using Clock = std::chrono::steady_clock;
  // Requests in flight and later ones give up by `latest` at the latest.
  void bringForward(Clock::time_point latest) {
    Clock::rep now = at_.load();
    while (latest.time_since_epoch().count() < now &&
           !at_.compare_exchange_weak(now, latest.time_since_epoch().count())) {
    }
  }
  Clock::time_point latest() const { return Clock::time_point(Clock::duration(at_.load())); }

 private:
  std::atomic<Clock::rep> at_{Clock::time_point::max().time_since_epoch().count()};
};

struct Result {
  int status = 0;  // 0: no answer (bad address, refused, timed out, too long)
  std::string body;
  std::string retryAfter;  // the Retry-After header, when given
  std::string error;       // why there was no answer
  bool ok() const { return status >= 200 && status < 300; }
};

// `url` is http://host[:port][/path]. In both, the timeout bounds the whole request: connecting,
// sending, the headers and the body of the answer, however slowly the server sends them.
Result get(const std::string& url, int timeoutSeconds, size_t maxBytes);
Result postJson(const std::string& url, const std::string& body, int timeoutSeconds, const Cutoff* cutoff = nullptr);

// Serves the text of `file`, read again at every request, to every GET on 127.0.0.1:`port` (0: a
// free port), printing the address and one line a request to stdout; returns the exit status.
// Blocks for as long as it serves.
int serveFile(const std::string& file, int port);

#if defined(__EMSCRIPTEN__)
// The browser's requests: http:// or https://, sent through the page's fetch. Both return at once;
// `done` runs later on the main thread, from the page's event loop (never inside the call), with
// the Result the blocking calls give for the same answer. The timeout bounds the whole request.
// A page may ask another origin only where that server allows it (CORS); the browser tells a
// refused connection, a server that is offline and a request the server does not allow apart
// only in its own console, so all three come back as one error. The caller makes sure whoever
// `done` reports to still exists.
void getAsync(const std::string& url, int timeoutSeconds, size_t maxBytes, std::function<void(Result)> done);
void postJsonAsync(const std::string& url, const std::string& body, int timeoutSeconds,
                   std::function<void(Result)> done);
#endif

}  // namespace engine::http
