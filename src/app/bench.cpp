// `seams bench`: the game's own figures, each printed as `figure NAME VALUE UNIT`. Every level
// is played in this process from a launch at that level with its solution script, first
// headless, then drawing offscreen; the start-up and peak-memory figures come from fresh
// processes of this same program. docs/performance.md says what each figure means.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/session.h"
#include "core/prefs_keys.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/input/input_script.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/softbody/soft_body_solver.h"
#include "platform/storage/store.h"

namespace seams {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Game time a level is measured for from its first frame; the win's move to the next level ends
// the measurement sooner.
constexpr double kLevelSeconds = 10.0;
// Unscaled time a launch may take to bring its level up.
constexpr double kLaunchSeconds = 30.0;
constexpr int kStartupRuns = 5;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void figure(const std::string& name, double value, const char* unit) {
  std::printf("figure %s %.3f %s\n", name.c_str(), value, unit);
  std::fflush(stdout);
}

void unavailable(const std::string& name, const std::string& why) {
  std::printf("figure %s unavailable %s\n", name.c_str(), why.c_str());
  std::fflush(stdout);
}

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The nearest-rank percentile (0-100) of the values.
double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size())));
  return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

struct Level {
  int number = 0;      // 1-based
  std::string scene;   // "level3"
  std::string script;  // its solution
};

// The designed levels of the build list that have a solution script in `scripts` (empty: the
// source tree's, beside the assets).
std::vector<Level> levelsWithSolutions(const AppOptions& o, std::string& scripts) {
  engine::RuntimeOptions ro;
  ro.assetDir = o.assetDir;
  engine::Runtime rt(ro);
  if (scripts.empty()) scripts = rt.assetPath("../tests/playthrough");
  std::vector<Level> out;
  if (!rt.loadBuildList()) return out;
  for (const std::string& path : rt.buildList()) {
    const std::string scene = engine::Runtime::sceneNameOf(path);
    if (scene.rfind("level", 0) != 0 || scene.size() == 5 || !std::isdigit(static_cast<unsigned char>(scene[5]))) {
      continue;
    }
    const std::string script = scripts + "/" + scene + ".jsonl";
    if (!fs::exists(script)) {
      std::fprintf(stderr, "bench: %s has no solution script %s; not measured\n", scene.c_str(), script.c_str());
      continue;
    }
    out.push_back({std::stoi(scene.substr(5)), scene, script});
  }
  return out;
}

struct LevelRun {
  bool cameUp = false;
  double loadMs = 0.0;           // the frame that loads the level and its first frame (the starts)
  std::vector<double> frameMs;   // every later frame of the level
  std::vector<double> bulletMs;  // of which inside the physics library's step
  int drawCalls = 0;             // the most in one frame
  double seconds = 0.0;          // game time measured
};

// A launch by a player who has reached the level (consent still to answer), playing its
// solution until the level has run kLevelSeconds or the win has brought up the next one.
LevelRun playLevel(const AppOptions& o, const Level& level, engine::Window* window) {
  std::unique_ptr<engine::Store> store = engine::Store::inMemory();
  store->setInt(keys::CurrentLevel, level.number);
  engine::Store::setCurrent(store.get());
  LevelRun run;
  {
    engine::InputScript script = engine::InputScript::load(level.script);
    std::unique_ptr<engine::Runtime> rt = startHeadlessGame(o, 1);
    rt->setInputFeeder([&script](engine::InputState& in, double now) { script.feed(in, now); });
    const engine::PhysicsWorld* physics = rt->module<engine::PhysicsWorld>();
    auto frame = [&] {
      const auto start = Clock::now();
      rt->frame();
      if (window) {
        window->swapBuffers();
        window->finish();
      }
      return ms(Clock::now() - start);
    };
    double loading = 0.0;
    while (!sceneLoaded(*rt, level.scene) && rt->clock().unscaledTime < kLaunchSeconds) loading = frame();
    run.cameUp = sceneLoaded(*rt, level.scene);
    if (run.cameUp) {
      run.loadMs = loading + frame();
      const double start = rt->clock().time;
      // Bullet's share: the rigid world's step and the soft-body steps.
      const auto inBullet = [&] { return physics->stepSeconds() + engine::SoftBodySolver::bulletSeconds(); };
      double bullet = inBullet();
      while (rt->clock().time - start < kLevelSeconds) {
        const double cost = frame();
        if (!sceneLoaded(*rt, level.scene)) break;  // that frame loaded the next level
        run.frameMs.push_back(cost);
        run.bulletMs.push_back((inBullet() - bullet) * 1e3);
        bullet = inBullet();
        if (window) run.drawCalls = std::max(run.drawCalls, engine::Rendering::lastFrame().drawCalls);
      }
      run.seconds = rt->clock().time - start;
    }
  }
  engine::Store::setCurrent(nullptr);
  return run;
}

void levelFigures(const AppOptions& o, const std::vector<Level>& levels) {
  double worstRatio = 0.0, worstLoad = 0.0, worstFrame = 0.0, worstHitch = 0.0;
  for (const Level& level : levels) {
    const LevelRun run = playLevel(o, level, nullptr);
    if (!run.cameUp || run.frameMs.empty()) {
      unavailable("level_frame_ms_" + level.scene, "the level did not come up from a launch");
      continue;
    }
    const double frame = median(run.frameMs), bullet = median(run.bulletMs);
    std::fprintf(stderr, "bench: %s: %zu frames over %.2f s of game time\n", level.scene.c_str(), run.frameMs.size(),
                 run.seconds);
    figure("level_frame_ms_" + level.scene, frame, "ms");
    figure("level_bullet_ms_" + level.scene, bullet, "ms");
    if (bullet > 0.0) {
      figure("level_frame_ratio_" + level.scene, frame / bullet, "x");
      worstRatio = std::max(worstRatio, frame / bullet);
    }
    if (frame > 0.0) {
      const double hitch = percentile(run.frameMs, 99.0) / frame;
      figure("level_frame_hitch_ratio_" + level.scene, hitch, "x");
      worstHitch = std::max(worstHitch, hitch);
    }
    figure("level_load_ms_" + level.scene, run.loadMs, "ms");
    worstLoad = std::max(worstLoad, run.loadMs);
    worstFrame = std::max(worstFrame, frame);
  }
  figure("level_frame_ms_max", worstFrame, "ms");
  figure("level_frame_ratio_max", worstRatio, "x");
  figure("level_frame_hitch_ratio_max", worstHitch, "x");
  figure("level_load_ms_max", worstLoad, "ms");
}

// Returns the index of the level with the most draw calls (-1: none drawn), for the windowed
// memory run.
int renderFigures(const AppOptions& o, const std::vector<Level>& levels) {
  engine::WindowOptions wo;
  wo.width = o.windowWidth;
  wo.height = o.windowHeight;
  wo.offscreen = true;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::open(wo, error);
  if (!window) {
    unavailable("render_frame_ms_max", "no offscreen window: " + error);
    unavailable("draw_calls_max", "no offscreen window: " + error);
    return -1;
  }
  double worstFrame = 0.0;
  int worstCalls = -1, heaviest = -1;
  for (size_t i = 0; i < levels.size(); ++i) {
    const Level& level = levels[i];
    const LevelRun run = playLevel(o, level, window.get());
    if (!run.cameUp || run.frameMs.empty()) continue;
    const double frame = median(run.frameMs);
    figure("render_frame_ms_" + level.scene, frame, "ms");
    figure("draw_calls_" + level.scene, run.drawCalls, "count");
    worstFrame = std::max(worstFrame, frame);
    if (run.drawCalls > worstCalls) {
      worstCalls = run.drawCalls;
      heaviest = static_cast<int>(i);
    }
  }
  figure("render_frame_ms_max", worstFrame, "ms");
  figure("draw_calls_max", worstCalls, "count");
  return heaviest;
}

// --- fresh processes ------------------------------------------------------------------------------

struct Child {
  bool ok = false;
  double ms = 0.0;      // from the spawn to its exit
  double peakMb = 0.0;  // its peak resident memory
};

Child spawnSelf(const std::vector<std::string>& args) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<char*> argv{const_cast<char*>(self.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(stdout);
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (std::freopen("/dev/null", "w", stdout) && std::freopen("/dev/null", "w", stderr))
      execv(self.c_str(), argv.data());
    _exit(127);
  }
  Child c;
  if (pid < 0) return c;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return c;
  c.ms = ms(Clock::now() - start);
  c.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  c.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux gives kB
  return c;
}

// A data directory of a player at `level`; one who has consented goes straight on at a launch.
std::string playerAt(const fs::path& root, const std::string& name, int level, bool consented) {
  const fs::path dir = root / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::unique_ptr<engine::Store> store = engine::Store::open((dir / "store.db").string());
  store->setInt(keys::CurrentLevel, level);
  if (consented) store->setInt(keys::PolicyCheck, 1);
  store->save();
  return dir.string();
}

// Frames a returning player's headless launch runs up to and including level 1's first frame.
long long framesToFirstLevel(const AppOptions& o) {
  std::unique_ptr<engine::Store> store = engine::Store::inMemory();
  store->setInt(keys::CurrentLevel, 1);
  store->setInt(keys::PolicyCheck, 1);
  engine::Store::setCurrent(store.get());
  long long frames = 0;
  {
    std::unique_ptr<engine::Runtime> rt = startHeadlessGame(o, 1);
    while (!sceneLoaded(*rt, "level1") && rt->clock().unscaledTime < kLaunchSeconds) {
      rt->frame();
      ++frames;
    }
  }
  engine::Store::setCurrent(nullptr);
  return frames + 1;
}

bool displayPresent() {
  auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::vector<std::string> common(const AppOptions& o, const std::string& dataDir) {
  std::vector<std::string> args{"--quiet", "--seed", "1", "--data-dir", dataDir};
  if (!o.assetDir.empty()) args.insert(args.end(), {"--assets", o.assetDir});
  return args;
}

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Median wall time of kStartupRuns launches, or nothing when any of them failed.
std::optional<double> startupMs(const std::vector<std::string>& args) {
  std::vector<double> times;
  for (int i = 0; i < kStartupRuns; ++i) {
    const Child c = spawnSelf(args);
    if (!c.ok) return std::nullopt;
    times.push_back(c.ms);
  }
  return median(times);
}

// What the launches need from the levels played in the bench process.
struct LaunchPlan {
  long long framesToFirstLevel = 0;
  int heaviest = -1;  // the level with the most draw calls, an index into the levels; -1: none drawn
};

void processFigures(const AppOptions& o, const std::string& scripts, const std::vector<Level>& levels,
                    const LaunchPlan& plan) {
  const fs::path root = fs::temp_directory_path() / ("seams_bench_" + std::to_string(getpid()));
  const bool display = displayPresent();
  // Without a display the window is SDL's offscreen one: the same GL context, no screen.
  const std::vector<std::string> window =
      display ? std::vector<std::string>{} : std::vector<std::string>{"--headless", "--render"};
  if (!display) std::fprintf(stderr, "bench: no display; the windowed figures use SDL's offscreen window\n");

  const std::string returning = playerAt(root, "returning", 1, true);
  const std::string frames = std::to_string(plan.framesToFirstLevel);
  if (auto t = startupMs(plus(common(o, returning), {"--headless", "--frames", frames}))) {
    figure("startup_headless_ms", *t, "ms");
  } else {
    unavailable("startup_headless_ms", "the headless launch failed");
  }
  if (auto t = startupMs(plus(common(o, returning), plus(window, {"--frames", "1"})))) {
    figure("startup_window_ms", *t, "ms");
  } else {
    unavailable("startup_window_ms", "the windowed launch failed");
  }
  // Up to and including level 1's first frame drawn, as the headless figure: always offscreen, on
  // the virtual clock, so the splash's frames are drawn as fast as the driver draws them.
  if (auto t = startupMs(plus(common(o, returning), {"--headless", "--render", "--frames", frames}))) {
    figure("first_level_window_ms", *t, "ms");
  } else {
    unavailable("first_level_window_ms", "the offscreen launch failed");
  }

  // The whole run gives each level twelve seconds (LEVEL_SPACING, tools/levels/solution.py).
  const std::string seconds = std::to_string(levels.size() * 12 + 15);
  const Child whole = spawnSelf(plus(common(o, (root / "first").string()),
                                     {"--headless", "--seconds", seconds, "--input", scripts + "/whole_run.jsonl"}));
  if (whole.ok) {
    figure("peak_rss_headless_mb", whole.peakMb, "MiB");
  } else {
    unavailable("peak_rss_headless_mb", "the headless whole run failed");
  }
  if (plan.heaviest >= 0) {
    const Level* heaviest = &levels[static_cast<size_t>(plan.heaviest)];
    const std::string dir = playerAt(root, "heaviest", heaviest->number, false);
    const Child c = spawnSelf(plus(common(o, dir), plus(window, {"--seconds", "15", "--input", heaviest->script})));
    if (c.ok) {
      figure("peak_rss_window_mb", c.peakMb, "MiB");
    } else {
      unavailable("peak_rss_window_mb", "the windowed run of " + heaviest->scene + " failed");
    }
  } else {
    unavailable("peak_rss_window_mb", "no level was drawn");
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

// The kernel counts into a child's peak memory whatever its parent held when it forked, so the
// fresh processes are launched from a small copy of this program forked before the bench grows.
// It waits on a pipe for the plan, then launches them and prints their figures.
class Launcher {
 public:
  Launcher(const AppOptions& o, const std::string& scripts, const std::vector<Level>& levels) {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::fflush(stdout);
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[1]);
      LaunchPlan plan;
      const bool got = read(fds[0], &plan, sizeof plan) == static_cast<ssize_t>(sizeof plan);
      if (got) processFigures(o, scripts, levels, plan);
      std::fflush(stdout);
      _exit(got ? 0 : 1);
    }
    close(fds[0]);
    if (pid_ > 0) {
      fd_ = fds[1];
    } else {
      close(fds[1]);
    }
  }
  ~Launcher() { finish(nullptr); }
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  // Hands over the plan (none: give up) and waits until every launch is done.
  bool finish(const LaunchPlan* plan) {
    if (fd_ < 0) return false;
    const bool sent = plan && write(fd_, plan, sizeof *plan) == static_cast<ssize_t>(sizeof *plan);
    close(fd_);
    fd_ = -1;
    int status = 0;
    return waitpid(pid_, &status, 0) == pid_ && sent && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
};

}  // namespace

int bench(const AppOptions& o) {
  std::string scripts = o.scripts;
  engine::log::setConsoleLevel(engine::log::Level::Error);
  try {
    const std::vector<Level> levels = levelsWithSolutions(o, scripts);
    if (levels.empty()) {
      std::fprintf(stderr, "bench: no level with a solution script in %s\n", scripts.c_str());
      return 1;
    }
    Launcher launcher(o, scripts, levels);
    LaunchPlan plan;
    levelFigures(o, levels);  // first, so that level 1's load is a cold one as at a launch
    plan.framesToFirstLevel = framesToFirstLevel(o);
    plan.heaviest = renderFigures(o, levels);
    if (!launcher.finish(&plan)) std::fprintf(stderr, "bench: the launches of fresh processes failed\n");
  } catch (const engine::DataError& e) {
    std::fprintf(stderr, "bench: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace seams
