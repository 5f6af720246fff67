// The whole boot, as the program runs it: splash, consent, the gameplay scene and the level;
// then a second launch that continues at the stored level.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/storage/store.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The program sits next to the tests folder of the build.
std::string seams() { return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "seams").string(); }

int run(const std::string& args) {
  const std::string cmd = seams() + " " + args + " >/dev/null 2>&1";
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::vector<Json> read(const std::string& path) {
  std::vector<Json> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}

struct Boot {
  std::vector<std::string> scenes;
  std::vector<std::string> levelLabels;  // "Level N" texts shown after the gameplay scene loaded
  bool consentShown = false;
};

Boot summarise(const std::vector<Json>& trace) {
  Boot b;
  for (const Json& e : trace) {
    if (e["type"] == "scene_loaded") b.scenes.push_back(e["name"]);
    if (e["type"] == "label_text" && e["object"] == "Level Text" && !b.scenes.empty() && b.scenes.back() != "splash") {
      b.levelLabels.push_back(e["text"]);
    }
    if (e["type"] == "object_active" && e["name"] == "Consent Panel" && e["active"]) b.consentShown = true;
  }
  return b;
}

TEST(Boot, FirstLaunchAsksForConsentThenPlaysLevelOneAndALaterLaunchContinues) {
  const std::string d = testing::TempDir() + "/boot";
  fs::remove_all(d);
  fs::create_directories(d);
  // The consent panel's Accept button on the 540 x 960 screen.
  std::ofstream(d + "/accept.jsonl") << R"({"t": 0.5, "tap": [270, 323]})"
                                     << "\n";

  ASSERT_EQ(run("--headless --seconds 8 --input " + d + "/accept.jsonl --trace " + d + "/first.jsonl --data-dir " + d +
                "/data"),
            0);
  const Boot first = summarise(read(d + "/first.jsonl"));
  EXPECT_TRUE(first.consentShown);
  EXPECT_EQ(first.scenes, (std::vector<std::string>{"splash", "Gameplay", "level1"}));
  ASSERT_FALSE(first.levelLabels.empty());
  EXPECT_EQ(first.levelLabels.back(), "Level 1");

  {
    auto store = engine::Store::open(d + "/data/store.db");
    EXPECT_EQ(store->getInt("PolicyCheck"), 1);
    store->setInt("CurrentLevel", 3);  // as if two levels had been won
    ASSERT_TRUE(store->save());
  }
  ASSERT_EQ(run("--headless --seconds 8 --trace " + d + "/second.jsonl --data-dir " + d + "/data"), 0);
  const Boot second = summarise(read(d + "/second.jsonl"));
  EXPECT_FALSE(second.consentShown) << "consent is asked once";
  EXPECT_EQ(second.scenes, (std::vector<std::string>{"splash", "Gameplay", "level3"})) << "the stored level's scene";
  ASSERT_FALSE(second.levelLabels.empty());
  EXPECT_EQ(second.levelLabels.back(), "Level 3");

  // --level starts another level through the same boot, with the whole interface.
  ASSERT_EQ(run("--headless --seconds 8 --level 5 --trace " + d + "/third.jsonl --data-dir " + d + "/data"), 0);
  const Boot third = summarise(read(d + "/third.jsonl"));
  EXPECT_EQ(third.scenes, (std::vector<std::string>{"splash", "Gameplay", "level5"}));
  ASSERT_FALSE(third.levelLabels.empty());
  EXPECT_EQ(third.levelLabels.back(), "Level 5");
}

TEST(Boot, WithoutAnAnswerTheConsentPanelHoldsTheSplash) {
  const std::string d = testing::TempDir() + "/boot_held";
  fs::remove_all(d);
  ASSERT_EQ(run("--headless --frames 600 --trace " + d + ".jsonl --data-dir " + d), 0);
  const Boot held = summarise(read(d + ".jsonl"));
  EXPECT_TRUE(held.consentShown);
  EXPECT_EQ(held.scenes, (std::vector<std::string>{"splash"}));
}

}  // namespace
