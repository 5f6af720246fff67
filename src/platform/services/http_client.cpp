#include "platform/services/http_client.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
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

std::string timedOut(int timeoutSeconds) { return "timed out after " + std::to_string(timeoutSeconds) + " s"; }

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

// Runs `send` with a deadline on the whole request. The socket timeouts bound each read only,
// so a server that sends its headers a byte a second would hold the request for ever; at the
// deadline the connection is shut down, again until the request has noticed (it may still be
// connecting the first time).
template <class Send>
httplib::Result withDeadline(httplib::Client& c, int timeoutSeconds, bool& expired, Send send) {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::thread watchdog([&] {
    std::unique_lock lock(m);
    if (cv.wait_for(lock, std::chrono::seconds(timeoutSeconds), [&] { return done; })) return;
    expired = true;
    do c.stop();
    while (!cv.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; }));
  });
  httplib::Result r = send();
  {
    std::lock_guard lock(m);
    done = true;
  }
  cv.notify_all();
  watchdog.join();
  return r;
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

}  // namespace

Result get(const std::string& url, int timeoutSeconds, size_t maxBytes) {
  Address a;
  Result out;
  if (!parse(url, a, out.error)) return out;
  httplib::Client c = client(a, timeoutSeconds);
  std::string body;
  bool tooLong = false, expired = false;
  const httplib::Result r = withDeadline(c, timeoutSeconds, expired, [&] {
    return c.Get(a.path, [&](const char* data, size_t length) {
      tooLong = body.size() + length > maxBytes;
      if (!tooLong) body.append(data, length);
      return !tooLong;
    });
  });
  if (expired) {
    out.error = timedOut(timeoutSeconds);
    return out;
  }
  if (tooLong) {
    out.error = "the answer is longer than " + std::to_string(maxBytes) + " bytes";
    return out;
  }
  return finish(r, std::move(body), a);
}

Result postJson(const std::string& url, const std::string& body, int timeoutSeconds) {
  Address a;
  Result out;
  if (!parse(url, a, out.error)) return out;
  httplib::Client c = client(a, timeoutSeconds);
  return finish(c.Post(a.path, body, "application/json"), {}, a);
}

}  // namespace engine::http
