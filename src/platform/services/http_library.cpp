// The HTTP client and the configuration server on cpp-httplib, built as a library of its own
// (libseams_http.so) that the engine opens with its first request: the library brings TLS,
// compression and their own libraries, which a launch that sends nothing should not map.
// Built with the engine's own headers only; it calls nothing of the engine.
#include "platform/services/http_library.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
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

Result sendGet(const std::string& url, int timeoutSeconds, size_t maxBytes) {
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

Result sendJson(const std::string& url, const std::string& body, int timeoutSeconds, const Cutoff* cutoff) {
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

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

int serve(const std::string& file, int port) {
  httplib::Server server;
  server.Get(".*", [file](const httplib::Request& request, httplib::Response& response) {
    std::string body;
    if (!readFile(file, body)) {
      response.status = 500;
      response.set_content("cannot read " + file + "\n", "text/plain");
    } else {
      response.status = 200;
      response.set_content(body, "application/json");
    }
    std::printf("%s %s: %d, %zu bytes\n", request.method.c_str(), request.path.c_str(), response.status,
                response.body.size());
    std::fflush(stdout);
  });
  const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : port;
  if (bound <= 0 || (port != 0 && !server.bind_to_port("127.0.0.1", port))) {
    std::fprintf(stderr, "seams: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("serving %s on http://127.0.0.1:%d/\n", file.c_str(), bound);
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}

}  // namespace

}  // namespace engine::http

extern "C" __attribute__((visibility("default"))) const engine::http::Library* seams_http_library() {
  static const engine::http::Library library{engine::http::kLibraryVersion, &engine::http::sendGet,
                                             &engine::http::sendJson, &engine::http::serve};
  return &library;
}
