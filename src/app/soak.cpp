// `seams soak`: plays level after level in one headless process with random (seeded) touches
// and drags, the way a restless player would, and checks that the memory it holds stays flat. A
// level not won within a bound moves on through the game's own next-level path. Built with the
// sanitizers (`make soak`), it is also the long run that finds leaks and undefined behaviour.
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "app/app.h"
#include "app/session.h"
#include "core/prefs_keys.h"
#include "flow/game_manager.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/storage/store.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace seams {

namespace {

namespace fs = std::filesystem;

// Unscaled seconds a level may run before the soak moves on (a pause or an open panel stops
// game time, so the bound is on the clock that always runs).
constexpr double kLevelBoundSeconds = 10.0;
// The level from which memory must stay flat: by then every level scene, prefab and cache has
// been through the process. The designed levels come first, in order, so that is some levels past
// the last of them, and never before the fiftieth.
constexpr int kSettledLevel = 50;
constexpr int kSettleMargin = 10;
// Growth of the memory the game holds allowed from the settled level to the end.
constexpr double kGrowthToleranceMb = 4.0;

// What the game holds, in MiB: its allocator's count of live bytes. Resident memory also carries
// the allocator's free lists (the sanitizer's quarantine, or the pages glibc keeps after the
// models of a level are let go and others read), which fill and empty unevenly over minutes.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLiveHeap = true;
double heldMb() { return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0); }
#elif defined(__GLIBC__)
constexpr bool kLiveHeap = true;
double heldMb() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}
#else
constexpr bool kLiveHeap = false;
double heldMb() { return residentMb(); }
#endif
constexpr const char* kHeld = kLiveHeap ? "live heap" : "resident";

std::string memoryNow() {
  char text[96];
  if (kLiveHeap) {
    std::snprintf(text, sizeof text, "%.1f MiB resident, %.1f MiB live heap", residentMb(), heldMb());
  } else {
    std::snprintf(text, sizeof text, "%.1f MiB resident", residentMb());
  }
  return text;
}

// A finger that taps and drags anywhere on the screen at random moments.
class RandomHand {
 public:
  explicit RandomHand(std::uint64_t seed) : random_(seed) {}

  void feed(engine::InputState& input, double now) {
    if (down_) {
      const double f = duration_ > 0.0 ? std::min(1.0, (now - startedAt_) / duration_) : 1.0;
      const engine::Vector2 at = from_ + (to_ - from_) * static_cast<float>(f);
      if (now >= startedAt_ + duration_ + hold_) {
        input.pointerUp(at);
        down_ = false;
        nextAt_ = now + uniform(0.1, 1.5);
      } else {
        input.pointerMove(at);
      }
      return;
    }
    if (now < nextAt_) return;
    from_ = somewhere(input);
    const bool tap = uniform(0.0, 1.0) < 0.4;
    to_ = tap ? from_ : somewhere(input);
    duration_ = tap ? 0.0 : uniform(0.2, 1.5);
    hold_ = tap ? 0.05 : uniform(0.0, 1.2);
    startedAt_ = now;
    down_ = true;
    input.pointerDown(from_);
  }

 private:
  double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  engine::Vector2 somewhere(const engine::InputState& input) {
    return {static_cast<float>(uniform(0.0, input.screenWidth())),
            static_cast<float>(uniform(0.0, input.screenHeight()))};
  }

  std::mt19937_64 random_;
  bool down_ = false;
  double nextAt_ = 0.5, startedAt_ = 0.0, duration_ = 0.0, hold_ = 0.0;
  engine::Vector2 from_{0.0f}, to_{0.0f};
};

bool isLevelScene(const engine::Scene& scene) { return scene.name().rfind("level", 0) == 0; }

struct SoakResult {
  int levels = 0;
  int settledLevel = kSettledLevel;
  double settledMb = 0.0, finalMb = 0.0;
  double gameSeconds = 0.0;
};

SoakResult play(const AppOptions& o, int levels, std::uint64_t seed) {
  SoakResult result;
  std::unique_ptr<engine::Runtime> rt = startHeadlessGame(o, seed);
  RandomHand hand(seed);
  rt->setInputFeeder([&hand](engine::InputState& in, double now) { hand.feed(in, now); });
  double levelSince = 0.0;
  rt->addSceneLoaded([&](engine::Scene& scene, engine::LoadSceneMode) {
    if (!isLevelScene(scene)) return;
    if (result.levels == 0 && GameManager::Instance())
      result.settledLevel = std::max(kSettledLevel, GameManager::Instance()->levelSceneCount() + kSettleMargin);
    ++result.levels;
    levelSince = rt->clock().unscaledTime;
    if (result.levels == result.settledLevel) result.settledMb = heldMb();
    if (result.levels % 50 == 0) {
      std::printf("soak: level %d (%s), %s, %.0f s of game time\n", result.levels, scene.name().c_str(),
                  memoryNow().c_str(), rt->clock().time);
      std::fflush(stdout);
    }
  });
  // A run that stops making levels is stuck: give up well before it would run forever.
  const double limit = (levels + 1) * (kLevelBoundSeconds + 10.0);
  while (result.levels < levels && rt->clock().unscaledTime < limit) {
    rt->frame();
    GameManager* gm = GameManager::Instance();
    if (gm && rt->clock().unscaledTime - levelSince > kLevelBoundSeconds) {
      levelSince = rt->clock().unscaledTime;  // once per bound, not every frame while it runs
      gm->startRoutine(gm->nextLevel(), "nextLevel");
    }
  }
  result.finalMb = heldMb();
  result.gameSeconds = rt->clock().time;
  return result;
}

}  // namespace

int soak(const AppOptions& o) {
  engine::log::setConsoleLevel(engine::log::Level::Error);
  const fs::path dir = fs::temp_directory_path() / ("seams_soak_" + std::to_string(getpid()));
  fs::remove_all(dir);
  const std::uint64_t seed = o.seeded ? o.seed : std::random_device{}();
  std::printf("soak: %d levels, seed %llu\n", o.soakLevels, static_cast<unsigned long long>(seed));
  SoakResult r;
  {
    // A returning player: consent given, so the random hand plays levels instead of a panel.
    std::unique_ptr<engine::Store> store = engine::Store::open((dir / "store.db").string());
    store->setInt(keys::PolicyCheck, 1);
    engine::Store::setCurrent(store.get());
    try {
      r = play(o, o.soakLevels, seed);
    } catch (const engine::DataError& e) {
      std::fprintf(stderr, "soak: %s\n", e.what());
      engine::Store::setCurrent(nullptr);
      return 1;
    }
    engine::Store::setCurrent(nullptr);
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  std::printf("soak: %d levels in %.0f s of game time; %s %.1f MiB at level %d, %.1f MiB at the end\n", r.levels,
              r.gameSeconds, kHeld, r.settledMb, r.settledLevel, r.finalMb);
  if (r.levels < o.soakLevels) {
    std::fprintf(stderr, "soak: FAILED: the game stopped moving on after %d levels\n", r.levels);
    return 1;
  }
  if (r.levels >= r.settledLevel && r.finalMb - r.settledMb > kGrowthToleranceMb) {
    std::fprintf(stderr, "soak: FAILED: %s memory grew by %.1f MiB from level %d (allowed %.1f)\n", kHeld,
                 r.finalMb - r.settledMb, r.settledLevel, kGrowthToleranceMb);
    return 1;
  }
  return 0;
}

}  // namespace seams
