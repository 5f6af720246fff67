// The game on a data directory it cannot have to itself or cannot write: a second game on the
// same directory, and a directory that is read-only.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/prefs_keys.h"
#include "launch_support.h"
#include "platform/storage/directory_lock.h"
#include "platform/storage/store.h"
#include "run_command.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;

using Result = test::CommandResult;
using test::runSeams;

int lines(const std::string& text, const std::string& containing) {
  int n = 0;
  for (size_t at = text.find(containing); at != std::string::npos; at = text.find(containing, at + 1)) ++n;
  return n;
}

fs::path freshDir(const std::string& name) {
  const fs::path dir = fs::path(testing::TempDir()) / ("data_directory_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(DataDirectory, OneGameAtATimeWhileReadingCommandsStillWork) {
  const fs::path dir = freshDir("two_games");
  const fs::path data = dir / "data";
  const std::string config = launch_test::onlineSettings(dir);
  std::fflush(stdout);
  const pid_t first = fork();
  if (first == 0) {
    if (std::freopen("/dev/null", "w", stdout) && std::freopen("/dev/null", "w", stderr)) {
      execl(SEAMS_BINARY, SEAMS_BINARY, "--headless", "--quiet", "--seconds", "100000", "--data-dir", data.c_str(),
            "--config", config.c_str(), static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  ASSERT_GT(first, 0);
  // The first game holds the directory once it has reported its first events.
  const bool started = test::eventually([&] { return runSeams("events --data-dir " + data.string()).status == 0; },
                                        std::chrono::seconds(10), std::chrono::milliseconds(25));
  EXPECT_TRUE(started) << "the first game reported nothing";

  const Result second = runSeams("--headless --quiet --frames 10 --data-dir " + data.string());
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(lines(second.output, "\n"), 1) << second.output;
  EXPECT_NE(second.output.find("in use by another game (process " + std::to_string(first) + ")"), std::string::npos)
      << second.output;

  const Result events = runSeams("events --data-dir " + data.string());
  EXPECT_EQ(events.status, 0) << "reading the events needs no lock";
  EXPECT_NE(events.output.find(" D "), std::string::npos) << events.output;

  // However the first game ends, the directory is free again.
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(runSeams("--headless --quiet --frames 10 --data-dir " + data.string()).status, 0);
}

// A data directory the game cannot write, with a store that holds level 3: the game plays level
// 3, says once that progress cannot be saved, and ends with status 0; the store is as it was.
TEST(DataDirectory, ReadOnlyItPlaysFromTheStoredLevelAndSaysOnceThatProgressIsNotSaved) {
  const fs::path dir = freshDir("read_only");
  const fs::path data = dir / "data";
  fs::create_directories(data);
  if (mount("tmpfs", data.c_str(), "tmpfs", 0, "size=4m") != 0) {
    GTEST_SKIP() << "cannot mount a file system to make read-only (" << std::strerror(errno) << "): needs root";
  }
  const std::unique_ptr<const char, void (*)(const char*)> unmount(data.c_str(),
                                                                   [](const char* d) { umount2(d, MNT_DETACH); });
  {
    auto store = engine::Store::open((data / "store.db").string());
    store->setInt(keys::CurrentLevel, 3);
    store->setInt(keys::PolicyCheck, 1);  // consent given at an earlier launch
  }
  ASSERT_EQ(mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=4m"), 0) << std::strerror(errno);
  const fs::path trace = dir / "trace.jsonl";
  const Result r = runSeams("--headless --quiet --seconds 8 --data-dir " + data.string() + " --config " +
                            launch_test::onlineSettings(dir) + " --trace " + trace.string());

  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(lines(r.output, "progress cannot be saved"), 1) << r.output;
  EXPECT_EQ(lines(r.output, "save failed"), 0) << r.output;
  std::vector<std::string> labels;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line);
    if (j["type"] == "label_text" && j["object"] == "Level Text") labels.push_back(j["text"]);
  }
  ASSERT_FALSE(labels.empty()) << r.output;
  EXPECT_EQ(labels.back(), "Level 3");
}

}  // namespace
