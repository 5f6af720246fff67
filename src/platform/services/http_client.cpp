#include "platform/services/http_client.h"

#if !defined(__EMSCRIPTEN__)
#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace engine::http {

namespace {

struct Address {
  std::string host;
  int port = 80;
  std::string path = "/";
};

bool parse(const std::string& url, Address& a, std::string& why) {
  const std::string scheme = "http://";
  if (url.rfind(scheme, 0) != 0) {
    why = "only http:// addresses are supported";
    return false;
  }
  const std::string rest = url.substr(scheme.size());
  const size_t slash = rest.find('/');
  const std::string hostPort = rest.substr(0, slash);
  if (slash != std::string::npos) a.path = rest.substr(slash);
  const size_t colon = hostPort.rfind(':');
  a.host = hostPort.substr(0, colon);
  if (colon != std::string::npos) {
    const std::string port = hostPort.substr(colon + 1);
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), a.port);
    if (ec != std::errc() || end != port.data() + port.size() || a.port <= 0 || a.port > 65535) {
      why = "bad port in the address";
      return false;
    }
  }
  if (a.host.empty()) {
    why = "no host in the address";
    return false;
  }
  return true;
}

httplib::Client client(const Address& a, int timeoutSeconds) {
  httplib::Client c(a.host, a.port);
  c.set_connection_timeout(timeoutSeconds, 0);
  c.set_read_timeout(timeoutSeconds, 0);
  c.set_write_timeout(timeoutSeconds, 0);
  return c;
}

// What went wrong, as a person reads it in the log.
std::string describe(httplib::Error e, const Address& a) {
  const std::string where = a.host + ":" + std::to_string(a.port);
  switch (e) {
    case httplib::Error::Connection: return "could not connect to " + where;
    case httplib::Error::Read: return "the connection to " + where + " broke while reading the answer";
    case httplib::Error::Write: return "the connection to " + where + " broke while sending the request";
    case httplib::Error::ExceedRedirectCount: return "too many redirects from " + where;
    case httplib::Error::Canceled: return "the request to " + where + " was cancelled";
    case httplib::Error::ConnectionTimeout: return "could not connect to " + where + " in time";
    default: return "the request to " + where + " failed (" + httplib::to_string(e) + ")";
  }
}

Result finish(const httplib::Result& r, std::string body, const Address& a) {
  Result out;
  if (!r) {
    out.error = describe(r.error(), a);
    return out;
  }
  out.status = r->status;
  out.body = body.empty() ? r->body : std::move(body);
  out.retryAfter = r->get_header_value("Retry-After");
  return out;
}

// Ends the request a client is making once its time is up. The socket timeouts bound each read
// and write, which a server that answers a byte at a time never reaches.
class Watchdog {
 public:
  Watchdog(httplib::Client& c, Cutoff::Clock::time_point deadline, const Cutoff* cutoff)
      : thread_([this, &c, deadline, cutoff] {
          std::unique_lock lock(mutex_);
          while (!done_) {
            if (Cutoff::Clock::now() >= (cutoff ? std::min(deadline, cutoff->latest()) : deadline)) {
              fired_ = true;
              // Again at every look: a request still connecting at the first call has no socket yet.
              c.stop();
            }
            // A cutoff can move at any moment, so the watchdog looks rather than sleeps to the end.
            wake_.wait_for(lock, std::chrono::milliseconds(20));
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  bool fired() {
    std::lock_guard lock(mutex_);
    return fired_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool fired_ = false;
  std::thread thread_;  // last: it uses the members above
};

}  // namespace

Result get(const std::string& url, int timeoutSeconds, size_t maxBytes) {
  Address a;
  Result out;
  if (!parse(url, a, out.error)) return out;
  httplib::Client c = client(a, timeoutSeconds);
  std::string body;
  bool tooLong = false, late = false;
  std::optional<httplib::Result> r;
  {
    Watchdog watchdog(c, Cutoff::Clock::now() + std::chrono::seconds(timeoutSeconds), nullptr);
    r.emplace(c.Get(a.path, [&](const char* data, size_t length) {
      tooLong = body.size() + length > maxBytes;
      if (!tooLong) body.append(data, length);
      return !tooLong;
    }));
    late = watchdog.fired();
  }
  if (late) {
    out.error = "timed out after " + std::to_string(timeoutSeconds) + " s";
    return out;
  }
  if (tooLong) {
    out.error = "the answer is longer than " + std::to_string(maxBytes) + " bytes";
    return out;
  }
  return finish(*r, std::move(body), a);
}

Result postJson(const std::string& url, const std::string& body, int timeoutSeconds, const Cutoff* cutoff) {
  Address a;
  Result out;
  if (!parse(url, a, out.error)) return out;
  httplib::Client c = client(a, timeoutSeconds);
  std::optional<httplib::Result> r;
  bool late = false;
  {
    Watchdog watchdog(c, Cutoff::Clock::now() + std::chrono::seconds(timeoutSeconds), cutoff);
    r.emplace(c.Post(a.path, body, "application/json"));
    late = watchdog.fired();
  }
  if (late) {
    out.error = "no whole answer in time";
    return out;
  }
  return finish(*r, {}, a);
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
