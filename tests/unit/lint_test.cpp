// `seams lint` on level scenes: the wiring a level needs and the framing of its doll and hazard.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "run_command.h"

namespace {

namespace fs = std::filesystem;

using Result = test::CommandResult;

// Runs the `lint` command on asset trees built in a temporary directory and checks its exit status
// and the text it prints. One test writes a tiny level with known faults; the other rebuilds the
// game's assets, turns two cameras and expects complaints about those levels alone. Both prepare
// the whole tree under scratch() before they call lint(), then search the output for fragments.
Result lint(const std::string& args) { return test::runSeams("lint " + args); }

// The name joins the running test and the process id, so tests run in parallel do not share a
// directory. It can only be called inside a test, where current_test_info() is set.
fs::path scratch() {
  const fs::path d = fs::path(testing::TempDir()) /
                     ("lint_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                      std::to_string(getpid()));
  // Files left by an earlier run would make the symlink and copy calls below throw, since neither
  // replaces what exists.
  fs::remove_all(d);
  fs::create_directories(d / "scenes");
  return d;
}

const fs::path kGameAssets = fs::path(SEAMS_TEST_ASSETS) / ".." / ".." / "assets";
const fs::path kSolutions = fs::path(SEAMS_TEST_ASSETS) / ".." / "playthrough";

TEST(LintLevels, ALevelWithoutItsCameraShakeAnUnlistedLoopingSoundOrAMissingPropClipIsReported) {
  const fs::path d = scratch();
  // The unnamed stream closes at the end of the statement, so the file is complete before lint
  // reads it.
  std::ofstream(d / "scenes/build.json") << R"({"scenes": ["scenes/level1.json"]})";
  // Three faults among controls: Fire loops but is listed by its id, and Once does not loop, so
  // neither may be reported. One more report would turn the total into 4.
  std::ofstream(d / "scenes/level1.json") << R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
    {"id": "listed", "name": "Fire", "components": [{"type": "AudioSource", "loop": true}]},
    {"name": "Saw", "components": [{"type": "AudioSource", "loop": true}]},
    {"name": "Once", "components": [{"type": "AudioSource", "loop": false}]},
    {"name": "Lid", "components": [{"type": "Animation", "clip": "NoSuchLidClip"}]},
    {"name": "Level", "components": [{"type": "LevelManager",
      "audioSources": [{"ref": "listed", "component": "AudioSource"}]}]}]})";
  const Result r = lint("--assets " + d.string());
  EXPECT_EQ(r.status, 1) << r.output;
  for (const char* expected : {"scenes/level1.json: the main camera has no cameraShake",
                               "scenes/level1.json: object 'Saw': a looping AudioSource that the LevelManager's "
                               "audioSources does not list",
                               "scenes/level1.json: object 'Lid': Animation clip 'NoSuchLidClip'", "3 problems"}) {
    EXPECT_NE(r.output.find(expected), std::string::npos) << expected << "\n" << r.output;
  }
}

// The game's assets with one level's camera turned away from its stage.
TEST(LintLevels, FramingFailsTheLevelWhoseHazardLeavesTheSafeFrameAndSaysOnWhichScreenShape) {
  const fs::path d = scratch();
  // Links need absolute targets, as a relative one would be resolved from the link's own
  // directory. The scenes are copied instead, because writing through a link would change the
  // game's files.
  for (const auto& e : fs::directory_iterator(kGameAssets)) {
    if (e.path().filename() != "scenes") fs::create_directory_symlink(fs::absolute(e.path()), d / e.path().filename());
  }
  for (const auto& e : fs::directory_iterator(kGameAssets / "scenes"))
    fs::copy_file(e.path(), d / "scenes" / e.path().filename());
  // Each level's "Main Camera" changed by `edit`.
  auto editCamera = [&](const std::string& level, const std::function<void(nlohmann::json&)>& edit) {
    std::ifstream in(d / "scenes" / (level + ".json"));
    nlohmann::json scene = nlohmann::json::parse(in);
    in.close();
    bool found = false;
    for (auto& object : scene["objects"]) {
      if (object.value("name", "") != "Main Camera") continue;
      edit(object);
      found = true;
    }
    // A failed ASSERT leaves only this lambda, before the scene is written back.
    ASSERT_TRUE(found) << level << " has no \"Main Camera\" object";
    std::ofstream(d / "scenes" / (level + ".json")) << scene.dump(1);
  };
  // The camera steps 1.5 m to the right: the bonfire on the left leaves every screen.
  editCamera("level3", [](nlohmann::json& o) { o["position"][0] = o["position"][0].get<double>() + 1.5; });
  // A camera that keeps its vertical view on a narrow phone: the dart stand, wide as the designed
  // screen, is cut at its sides there and only there.
  editCamera("level47", [](nlohmann::json& o) {
    for (auto& c : o["components"]) {
      // 432/960 is 0.45, the narrow 9:20 shape itself; 9:16 is 0.5625.
      if (c.value("type", "") == "Camera") c["designAspect"] = 0.45;
    }
  });

  const Result r = lint("--assets " + d.string() + " --scripts " + kSolutions.string());
  EXPECT_EQ(r.status, 1) << r.output;
  for (const char* shape : {"9:16 (540x960)", "9:20 (432x960)"}) {
    EXPECT_NE(r.output.find(std::string("scenes/level3.json: framing at the first frame at ") + shape +
                            ": the hazard leaves the safe frame"),
              std::string::npos)
        << r.output;
  }
  // The fragment stops at "the", so it does not matter which framed object is named.
  EXPECT_NE(r.output.find("scenes/level47.json: framing at the first frame at 9:20 (432x960): the"), std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("scenes/level47.json: framing at the first frame at 9:16"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("scenes/level2.json"), std::string::npos) << "the other levels stay framed\n" << r.output;
}

}  // namespace
