// Crash safety: the real game, killed outright at random moments of a whole run and launched
// again on the same data, never loses its store, never goes back a level and never leaves the
// random-level cycle in a shape it could not read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "core/prefs_keys.h"
#include "flow/played_levels.h"
#include "launch_support.h"
#include "platform/storage/store.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 20;

// One directory per process: test runs of other checkouts on this machine share the temporary
// folder, and the game allows one run per data directory.
fs::path scratch(const std::string& name) {
  return fs::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()));
}

pid_t launch(const fs::path& dataDir, int seed) {
  const std::string script = std::string(SEAMS_PLAYTHROUGHS) + "/whole_run.jsonl";
  const std::string dir = dataDir.string(), seedText = std::to_string(seed);
  const std::string config = launch_test::onlineSettings(dataDir);
  std::fflush(stdout);  // or the child's exit writes this process's pending output a second time
  const pid_t pid = fork();
  if (pid == 0) {
    if (std::freopen("/dev/null", "w", stdout) && std::freopen("/dev/null", "w", stderr)) {
      execl(SEAMS_BINARY, SEAMS_BINARY, "--headless", "--quiet", "--seconds", "160", "--input", script.c_str(),
            "--data-dir", dir.c_str(), "--config", config.c_str(), "--seed", seedText.c_str(),
            static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  return pid;
}

bool movedAside(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
  }
  return false;
}

struct Saved {
  int level = 1;  // the game's reading of an absent "CurrentLevel"
  bool hasPlayed = false;
  std::string played;
};

// Opens a copy of the killed game's store (the file and its write-ahead log), so that reading
// it changes nothing the next launch finds.
Saved readCopy(const fs::path& dataDir, const fs::path& copyDir) {
  fs::remove_all(copyDir);
  fs::create_directories(copyDir);
  for (const char* name : {"store.db", "store.db-wal"}) {
    if (fs::exists(dataDir / name)) fs::copy_file(dataDir / name, copyDir / name);
  }
  Saved s;
  {
    std::unique_ptr<engine::Store> store = engine::Store::open((copyDir / "store.db").string());
    if (store->hasKey(keys::CurrentLevel)) s.level = store->getInt(keys::CurrentLevel);
    s.hasPlayed = store->hasKey(keys::PlayedLevels);
    s.played = store->getString(keys::PlayedLevels);
  }
  EXPECT_FALSE(movedAside(copyDir)) << "the store did not open as it was left";
  return s;
}

// Wall time of a whole run left alone, on its own data: the kills fall anywhere in such a run
// however fast this build is.
double wholeRunSeconds() {
  const fs::path dir = scratch("crash_safety_timing");
  fs::remove_all(dir);
  const test::Stopwatch clock;
  const pid_t pid = launch(dir, 0);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a whole run left alone";
  fs::remove_all(dir);
  return clock.seconds();
}

TEST(CrashSafety, KilledAtRandomMomentsTheStoreOpensAndProgressNeverGoesBack) {
  std::mt19937 random(test::seed("crash safety", 20261223u, "SEAMS_CRASH_SEED"));
  std::uniform_real_distribution<double> moment(0.005, wholeRunSeconds());
  const fs::path dir = scratch("crash_safety");
  const fs::path copy = scratch("crash_safety_copy");
  fs::remove_all(dir);
  fs::create_directories(dir);

  int highest = 1;
  for (int kill = 0; kill < kKills; ++kill) {
    const double at = moment(random);
    const pid_t pid = launch(dir, kill);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::duration<double>(at));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const bool killed = WIFSIGNALED(status);
    if (!killed) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << "a run that ended before its kill";
    }
    const Saved saved = readCopy(dir, copy);
    std::printf("crash safety: launch %d %s at %.3f s: level %d, played \"%s\"\n", kill,
                killed ? "killed" : "ended before the kill", at, saved.level, saved.played.c_str());
    SCOPED_TRACE("launch " + std::to_string(kill) + ", killed at " + std::to_string(at) + " s");
    EXPECT_GE(saved.level, highest) << "CurrentLevel went back";
    highest = std::max(highest, saved.level);
    if (saved.hasPlayed) {
      const std::optional<std::vector<int>> cycle = played_levels::parse(saved.played);
      ASSERT_TRUE(cycle) << "PlayedLevels \"" << saved.played << "\" is not in the format the game writes";
      EXPECT_EQ(std::set<int>(cycle->begin(), cycle->end()).size(), cycle->size())
          << "a level drawn twice in one cycle: \"" << saved.played << "\"";
    }
  }
  EXPECT_GT(highest, 1) << "no launch got past the first level, so the kills tested little";

  // Launched once more and left alone, the game carries on from the killed runs' store.
  const pid_t pid = launch(dir, kKills);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_GE(readCopy(dir, copy).level, highest);
  EXPECT_FALSE(movedAside(dir)) << "the game found its store damaged at a launch";
  if (!HasFailure()) {
    fs::remove_all(dir);
    fs::remove_all(copy);
  }
}

}  // namespace
