/*
 * Measures how long a host takes to answer, on a background thread that the caller polls. The
 * constructor settles some cases at once (a responder's time, the browser's online flag, an
 * address that does not parse) and otherwise hands a shared State to a detached thread. That
 * thread tries an ICMP echo and turns to TCP connects only when the ICMP socket is refused, all
 * under one deadline. The result comes back through atomics: done is set last, and the getters
 * check it before they read the rest.
 */
#include "platform/device/ping.h"

#if defined(__EMSCRIPTEN__)
#include "platform/device/browser_device.h"
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace engine {

#if !defined(__EMSCRIPTEN__)
namespace {

using Clock = std::chrono::steady_clock;

// Room for either address family, zeroed so that the fields parseAddress() leaves alone, such as
// the port, start at 0.
struct Address {
  sockaddr_storage storage{};
  socklen_t length = 0;
  int family = AF_UNSPEC;
};

bool parseAddress(const std::string& text, Address& out) {
  auto* v4 = reinterpret_cast<sockaddr_in*>(&out.storage);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&out.storage);
  // inet_pton() takes numeric literals only, so a host name fails both attempts and is never
  // looked up.
  if (inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    out.family = AF_INET;
    out.length = sizeof(sockaddr_in);
    return true;
  }
  if (inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    out.family = AF_INET6;
    out.length = sizeof(sockaddr_in6);
    return true;
  }
  return false;
}

int remainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // Never negative, because poll() takes a negative timeout as waiting forever.
  return left > 0 ? static_cast<int>(left) : 0;
}

int elapsedMs(Clock::time_point since) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// The Internet checksum: adds big-endian 16-bit words, folds the carries back in and inverts.
// Bytes 08 00 00 01 add up to 0x0801 and give 0xf7fe. An odd last byte counts as the high half of
// a word.
std::uint16_t checksum(const unsigned char* data, size_t n) {
  std::uint32_t sum = 0;
  for (size_t i = 0; i + 1 < n; i += 2) sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
  if (n & 1) sum += static_cast<std::uint32_t>(data[n - 1] << 8);
  while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
  return static_cast<std::uint16_t>(~sum);
}

// Closes the descriptor on every way out of the functions below, early returns included.
struct Socket {
  int fd = -1;
  explicit Socket(int f) : fd(f) {}
  ~Socket() {
    if (fd >= 0) close(fd);
  }
};

enum class Outcome { Unavailable, Replied, NoReply };

// One echo request on an unprivileged ICMP socket; Unavailable when the OS refuses the socket.
Outcome icmpEcho(const Address& to, Clock::time_point deadline, int& ms) {
  const bool v6 = to.family == AF_INET6;
  Socket s(socket(to.family, SOCK_DGRAM, v6 ? static_cast<int>(IPPROTO_ICMPV6) : static_cast<int>(IPPROTO_ICMP)));
  if (s.fd < 0) return Outcome::Unavailable;
  constexpr std::uint16_t kSequence = 1;
  unsigned char packet[24] = {};
  packet[0] = v6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO;
  packet[7] = kSequence;
  std::memcpy(packet + 8, "seams-ping-probe", 16);
  // Computed while bytes 2 and 3, the checksum's own place, are still zero, as the algorithm
  // requires.
  const std::uint16_t sum = checksum(packet, sizeof packet);  // the kernel fills it in for IPv6
  packet[2] = static_cast<unsigned char>(sum >> 8);
  packet[3] = static_cast<unsigned char>(sum & 0xff);
  const auto sent = Clock::now();
  if (sendto(s.fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to.storage), to.length) < 0) {
    return Outcome::NoReply;
  }
  const unsigned char replyType = v6 ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY;
  for (;;) {
    pollfd p{s.fd, POLLIN, 0};
    // Worked out anew on each pass, so that unrelated packets cannot stretch the wait past the
    // deadline.
    const int wait = remainingMs(deadline);
    if (wait <= 0 || poll(&p, 1, wait) <= 0) return Outcome::NoReply;
    unsigned char reply[256];
    const ssize_t n = recv(s.fd, reply, sizeof reply, 0);
    // An ICMP header is 8 bytes long. A shorter message, another type or a failed recv() goes
    // round the loop again.
    if (n >= 8 && reply[0] == replyType && reply[7] == kSequence) {
      ms = elapsedMs(sent);
      return Outcome::Replied;
    }
  }
}

// A TCP handshake started and timed: an accepted or a refused connection both mean the host
// answered.
Outcome tcpConnect(Address to, int port, Clock::time_point deadline, int& ms) {
  // Non-blocking, so connect() returns at once with EINPROGRESS and poll() can apply the deadline.
  Socket s(socket(to.family, SOCK_STREAM | SOCK_NONBLOCK, 0));
  if (s.fd < 0) return Outcome::NoReply;
  if (to.family == AF_INET) {
    reinterpret_cast<sockaddr_in*>(&to.storage)->sin_port = htons(static_cast<std::uint16_t>(port));
  } else {
    reinterpret_cast<sockaddr_in6*>(&to.storage)->sin6_port = htons(static_cast<std::uint16_t>(port));
  }
  const auto started = Clock::now();
  int rc = connect(s.fd, reinterpret_cast<const sockaddr*>(&to.storage), to.length);
  int err = rc == 0 ? 0 : errno;
  if (err == EINPROGRESS) {
    pollfd p{s.fd, POLLOUT, 0};
    if (poll(&p, 1, remainingMs(deadline)) <= 0) return Outcome::NoReply;
    // The socket turns writable when the handshake ends either way; SO_ERROR then tells success
    // (0) from a refusal or another failure.
    socklen_t len = sizeof err;
    getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &err, &len);
  }
  if (err != 0 && err != ECONNREFUSED) return Outcome::NoReply;
  ms = elapsedMs(started);
  return Outcome::Replied;
}

}  // namespace
#endif

struct Ping::State {
  std::atomic<bool> done{false};
  std::atomic<int> ms{-1};
  std::atomic<Method> method{Method::None};
};

namespace {
Ping::Responder& responder() {
  static Ping::Responder r;
  return r;
}
}  // namespace

void Ping::setResponder(Responder r) { responder() = std::move(r); }

Ping::Ping(std::string address) : ip_(std::move(address)), state_(std::make_shared<State>()) {
  if (responder()) {
    if (const std::optional<int> ms = responder()(ip_)) {
      state_->ms = *ms;
      state_->done = true;
    }
    return;
  }
#if defined(__EMSCRIPTEN__)
  // A page can send no echo and open no connection of its own: the browser's word on whether
  // it is online stands for the reply.
  state_->ms = browser::online() ? 0 : -1;
  state_->done = true;
#else
  Address to;
  if (!parseAddress(ip_, to)) {
    state_->done = true;
    return;
  }
  // The thread owns a share of the state, so the Ping may go away before the reply does.
  std::thread([state = state_, to] {
    const auto deadline = Clock::now() + std::chrono::milliseconds(kTimeoutMs);
    int ms = -1;
    Outcome o = icmpEcho(to, deadline, ms);
    Method method = Method::IcmpEcho;
    if (o == Outcome::Unavailable) {
      method = Method::TcpConnect;
      o = tcpConnect(to, 80, deadline, ms);
      // Shares the deadline with the first attempt: if port 80 used up all 2000 ms, this one polls
      // with a timeout of 0.
      if (o != Outcome::Replied) o = tcpConnect(to, 443, deadline, ms);
    }
    state->method = method;
    state->ms = o == Outcome::Replied ? ms : -1;
    // Must stay the last write: the release pairs with the acquire in isDone(), so a reader that
    // sees done also sees ms and method.
    state->done.store(true, std::memory_order_release);
  }).detach();
#endif
}

Ping::~Ping() = default;

bool Ping::isDone() const { return state_->done.load(std::memory_order_acquire); }
int Ping::time() const { return isDone() ? state_->ms.load() : -1; }
Ping::Method Ping::method() const { return isDone() ? state_->method.load() : Method::None; }

}  // namespace engine
