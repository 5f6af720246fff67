#pragma once
// Ping: measures the round trip to an address on a background thread. Poll isDone() from the
// game; time() is then the reply time in milliseconds, or -1 when no reply came within the
// timeout. An ICMP echo on a datagram socket is used where the OS allows unprivileged ones
// (net.ipv4.ping_group_range); otherwise a timed TCP connect to port 80, then 443, where a
// refused connection counts as a reply: the host answered.
//
//   ping_ = std::make_unique<engine::Ping>("8.8.8.8");
//   ...
//   if (ping_->isDone() && ping_->time() >= 0) online();
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Ping {
 public:
  enum class Method { None, IcmpEcho, TcpConnect };
  static constexpr int kTimeoutMs = 2000;

  // An IPv4 or IPv6 literal; anything else is done at once with time() -1.
  explicit Ping(std::string address);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  const std::string& ip() const { return ip_; }
  bool isDone() const;
  int time() const;
  // How the time was measured, once done.
  Method method() const;

  // Tests answer pings themselves: while a responder is set, a new Ping sends nothing and is
  // done at once with the responder's reply time (std::nullopt: no reply ever comes, the ping
  // stays pending). An empty function restores real pings.
  using Responder = std::function<std::optional<int>(const std::string& ip)>;
  static void setResponder(Responder responder);

 private:
  struct State;
  std::string ip_;
  std::shared_ptr<State> state_;
};

}  // namespace engine
