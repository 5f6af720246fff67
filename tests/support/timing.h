#pragma once
// What the tests that watch real time or draw random numbers share: a wait that polls until a
// condition holds (background threads, child processes, servers), a stopwatch, and the seed of a
// test's random draws, fixed and printed so that a failure can be replayed. The bounds only keep
// a broken build from hanging the suite: speed is measured by the benchmarks, never asserted.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace test {

using Seconds = std::chrono::duration<double>;

// Polls `done` every `every` until it holds or `limit` has passed; true when it held.
template <class Condition>
bool eventually(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(10),
                std::chrono::milliseconds every = std::chrono::milliseconds(5)) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= giveUp) return done();
    std::this_thread::sleep_for(every);
  }
  return true;
}

// Real time since it was made.
class Stopwatch {
 public:
  Stopwatch() : start_(std::chrono::steady_clock::now()) {}
  Seconds elapsed() const { return std::chrono::steady_clock::now() - start_; }
  double seconds() const { return elapsed().count(); }

 private:
  std::chrono::steady_clock::time_point start_;
};

// The seed of a test's random draws: `fixed`, or the number in the environment variable `replay`
// when it is set; printed either way.
inline std::uint32_t seed(const char* what, std::uint32_t fixed, const char* replay = "SEAMS_TEST_SEED") {
  const char* given = std::getenv(replay);
  const std::uint32_t s = given ? static_cast<std::uint32_t>(std::stoul(given)) : fixed;
  std::printf("%s: seed %u (set %s to replay another)\n", what, s, replay);
  return s;
}

}  // namespace test
