#pragma once
// An HTTP server on 127.0.0.1 and a free port for the tests of the service clients: each
// request is answered by the handler given, on the server's own thread.
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace test {

class LoopbackServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit LoopbackServer(Handler handler) {
    server_.Get(".*", handler);
    server_.Post(".*", handler);
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Bound means listening: requests wait in the backlog until the thread accepts them.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // A server that answers every request with this status and body.
  static Handler answer(int status, std::string body) {
    return [status, body](const httplib::Request&, httplib::Response& r) {
      r.status = status;
      r.set_content(body, "application/json");
    };
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }

  std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A server on 127.0.0.1 that answers each connection with `answer`, sending its first
// `fastBytes` at once and the rest one byte every `interval`: a server too slow for any client
// that only bounds each read. It serves one connection at a time.
class TricklingServer {
 public:
  TricklingServer(std::string answer, size_t fastBytes, std::chrono::milliseconds interval)
      : answer_(std::move(answer)), fastBytes_(fastBytes), interval_(interval) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~TricklingServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  // The answer's headers a byte at a time, and a body that is never slow once they are through.
  static std::string headersThenBody(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
  }

  std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  bool waitFor(int fd, short events) {
    pollfd p{fd, events, 0};
    while (!stop_) {
      if (poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }
  void serve() {
    while (waitFor(listener_, POLLIN)) {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      char request[4096];
      if (waitFor(client, POLLIN)) (void)recv(client, request, sizeof request, 0);
      (void)send(client, answer_.data(), std::min(fastBytes_, answer_.size()), MSG_NOSIGNAL);
      for (size_t i = fastBytes_; i < answer_.size() && !stop_; ++i) {
        const auto next = std::chrono::steady_clock::now() + interval_;
        while (!stop_ && std::chrono::steady_clock::now() < next)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (send(client, answer_.data() + i, 1, MSG_NOSIGNAL) != 1) break;
      }
      close(client);
    }
  }

  std::string answer_;
  size_t fastBytes_;
  std::chrono::milliseconds interval_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace test
