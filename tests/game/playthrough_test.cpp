// Playthroughs: every designed level's solution script, run by the game itself from a first
// launch, must win the level within a bound on game time and bring up the next one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/storage/store.h"

namespace {

namespace fs = std::filesystem;

// Game time a level may take from the first launch (consent, splash, gameplay) to the next
// level's load.
constexpr double kBoundSeconds = 20.0;

std::vector<std::string> scripts() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(SEAMS_PLAYTHROUGHS)) {
    if (e.path().extension() == ".jsonl") out.push_back(e.path().stem().string());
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
                          " --trace " + trace + " --seed 1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(trace);
  double wonAt = -1.0, nextAt = -1.0;
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line);
    if (j["type"] == "haptic_pulse" && wonAt < 0) wonAt = j["t"].get<double>();
    if (j["type"] == "label_text" && j["text"] == "Level " + std::to_string(n + 1) && nextAt < 0) {
      nextAt = j["t"].get<double>();
    }
  }
  EXPECT_GT(wonAt, 0.0) << "the win's haptic pulse";
  EXPECT_GT(nextAt, wonAt) << "\"Level " << n + 1 << "\" after the win";
}

INSTANTIATE_TEST_SUITE_P(Levels, Playthrough, testing::ValuesIn(scripts()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
