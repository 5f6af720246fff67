// Playthroughs: every designed level's solution script, run by the game itself from a first
// launch, must win the level within a bound on game time and bring up the next one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "launch_support.h"
#include "platform/storage/store.h"

namespace {

namespace fs = std::filesystem;

// Game time a level may take from the first launch (consent, splash, gameplay) to the next
// level's load.
constexpr double kBoundSeconds = 20.0;

std::vector<std::string> scripts() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(SEAMS_PLAYTHROUGHS)) {
    const std::string name = e.path().stem().string();
    if (e.path().extension() == ".jsonl" && name.rfind("level", 0) == 0) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

class Playthrough : public testing::TestWithParam<std::string> {};

TEST_P(Playthrough, TheSolutionWinsTheLevelAndTheNextOneLoads) {
  const std::string level = GetParam();  // "levelN"
  const int n = std::stoi(level.substr(5));
  const fs::path dir = fs::path(testing::TempDir()) / ("playthrough_" + level);
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string trace = (dir / "trace.jsonl").string();
  {
    // A player who has reached level n, launching the game (consent still to answer).
    std::unique_ptr<engine::Store> store = engine::Store::open((dir / "store.db").string());
    store->setInt("CurrentLevel", n);
  }
  const std::string cmd = std::string(SEAMS_BINARY) + " --headless --quiet --seconds " + std::to_string(kBoundSeconds) +
                          " --input " + SEAMS_PLAYTHROUGHS + "/" + level + ".jsonl --data-dir " + dir.string() +
                          " --trace " + trace + " --seed 1 --config " + launch_test::onlineSettings(dir);
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(trace);
  double wonAt = -1.0, nextAt = -1.0;
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line);
    if (j["type"] == "level_won" && wonAt < 0) {
      wonAt = j["t"].get<double>();
      EXPECT_EQ(j["level"], n) << "the level won is the one played";
    }
    if (j["type"] == "label_text" && j["text"] == "Level " + std::to_string(n + 1) && nextAt < 0) {
      nextAt = j["t"].get<double>();
    }
  }
  EXPECT_GT(wonAt, 0.0) << "the level was won";
  EXPECT_GT(nextAt, wonAt) << "\"Level " << n + 1 << "\" after the win";
}

INSTANTIATE_TEST_SUITE_P(Levels, Playthrough, testing::ValuesIn(scripts()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

// The level labels a run showed, each once, in order, and the level scenes it loaded.
struct RunLog {
  std::vector<std::string> labels;
  std::vector<std::string> levelScenes;
};

RunLog runGame(const std::string& args) {
  const fs::path trace = fs::path(testing::TempDir()) / "whole_run_trace.jsonl";
  const std::string cmd =
      std::string(SEAMS_BINARY) + " --headless --quiet --seed 3 --trace " + trace.string() + " " + args;
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  RunLog r;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line);
    if (j["type"] == "label_text" && j["object"] == "Level Text" &&
        (r.labels.empty() || r.labels.back() != j["text"])) {
      r.labels.push_back(j["text"]);
    }
    if (j["type"] == "scene_loaded" && j["name"].get<std::string>().rfind("level", 0) == 0)
      r.levelScenes.push_back(j["name"]);
  }
  return r;
}

TEST(WholeRun, FirstLaunchThroughEveryLevelThenARestartContinuesWithRandomLevels) {
  const fs::path dir = fs::path(testing::TempDir()) / "whole_run";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string data = " --data-dir " + dir.string() + " --config " + launch_test::onlineSettings(dir);
  const int levels = static_cast<int>(scripts().size());
  // Each level's touches come twelve seconds after the last one's (LEVEL_SPACING, tools/levels/solution.py).
  const std::string seconds = std::to_string(levels * 12 + 15);
  const RunLog first =
      runGame("--seconds " + seconds + " --input " + std::string(SEAMS_PLAYTHROUGHS) + "/whole_run.jsonl" + data);
  std::vector<std::string> expected;
  for (int n = 1; n <= levels + 1; ++n) expected.push_back("Level " + std::to_string(n));
  EXPECT_EQ(first.labels, expected);
  ASSERT_GE(first.levelScenes.size(), static_cast<size_t>(levels));
  for (int n = 1; n <= levels; ++n)
    EXPECT_EQ(first.levelScenes[static_cast<size_t>(n - 1)], "level" + std::to_string(n));

  // A new process starts where the player left off, beyond the designed levels: a random one.
  const RunLog second = runGame("--seconds 6" + data);
  ASSERT_FALSE(second.labels.empty());
  EXPECT_EQ(second.labels.back(), "Level " + std::to_string(levels + 1));
  ASSERT_EQ(second.levelScenes.size(), 1u);
}

}  // namespace
