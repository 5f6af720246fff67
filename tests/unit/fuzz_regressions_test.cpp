// Inputs the fuzzers (tests/fuzz) once crashed on, kept in tests/fuzz/regressions/<fuzzer>/ and
// fed to the same entry points: each must now be refused cleanly, with a message naming the
// file, and leave nothing behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/animation/animation_clip.h"
#include "platform/core/curve.h"
#include "platform/core/scene_loader.h"
#include "platform/core/settings.h"
#include "platform/input/input_script.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/model.h"
#include "platform/render/particle_system.h"
#include "platform/storage/store.h"
#include "test_support.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Feeds stored input files back to the loaders and checks how each one ends. regressions() reads
// the files of one named directory into memory, and expectRefused() hands such a text to a loader
// and demands a DataError whose message names the file. The scene_frames and store_file inputs
// must get through instead: the scenes run their frames, and the store comes up working with the
// damaged file set aside. Inputs are looked up at run time, so a file added to a directory becomes
// a case without a change here.
struct Input {
  std::string name;
  std::string text;
};

// Reads whole files as raw bytes, in whatever order the directory lists them. An empty directory
// fails the test, since a loop over no inputs would otherwise pass without checking anything.
std::vector<Input> regressions(const std::string& fuzzer) {
  std::vector<Input> out;
  const fs::path dir = fs::path(SEAMS_TEST_ASSETS) / ".." / "fuzz" / "regressions" / fuzzer;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    out.push_back({entry.path().filename().string(), text.str()});
  }
  EXPECT_FALSE(out.empty()) << "no inputs in " << dir;
  return out;
}

// Just a DataError counts as a refusal. Another kind of exception is not caught here and fails the
// test by leaving it. The trace adds the input's name to the failure messages.
template <class F>
void expectRefused(const Input& input, const std::string& file, F&& load) {
  SCOPED_TRACE(input.name);
  try {
    load(input.text);
    ADD_FAILURE() << "accepted";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
  }
}

TEST(DataNesting, BoundedAtTheLimitAndNotFooledByStrings) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_NO_THROW(checkNesting(nested(kMaxDataNesting)));
  // Brackets inside a string do not count, and the escaped quote must not be taken for the
  // string's end, or the brackets after it would.
  EXPECT_NO_THROW(checkNesting(R"({"name": "[[[{{{\"[[[", "x": [1]})"));
  try {
    // The brace on the first line uses one level, so the last of the kMaxDataNesting opening
    // brackets on the second is one too many. Ten characters stand before the first bracket, which
    // puts that last one at column 10 + kMaxDataNesting.
    checkNesting("{\n  \"deep\": " + nested(kMaxDataNesting));
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("line 2, column " + std::to_string(10 + kMaxDataNesting)), std::string::npos)
        << e.what();
  }
  // A real scene deep in children still loads.
  test::Engine e;
  std::string scene = R"({"objects": [)";
  // Each pass opens an object and an array, which is two levels. With the two already open, an
  // even limit gives kMaxDataNesting - 2 levels, just inside it.
  for (int i = 0; i < kMaxDataNesting / 2 - 2; ++i) scene += R"({"children": [)";
  for (int i = 0; i < kMaxDataNesting / 2 - 2; ++i) scene += "]}";
  EXPECT_NO_THROW(SceneLoader(e.rt, "scenes/deep.json").loadSceneText(scene + "]}"));
}

TEST(FuzzRegressions, ScenesAreRefusedAndNothingReachesTheScene) {
  for (const Input& input : regressions("scene")) {
    test::Engine e;
    const size_t before = e.rt.activeScene()->rootObjects().size();
    expectRefused(input, "scenes/fuzzed.json",
                  [&](const std::string& text) { SceneLoader(e.rt, "scenes/fuzzed.json").loadSceneText(text); });
    EXPECT_EQ(e.rt.activeScene()->rootObjects().size(), before);
  }
}

// Scenes that load and then broke their components' frames (undefined behaviour shows under
// the asan preset; a hang shows everywhere).
TEST(FuzzRegressions, ScenesRunTheirFramesAndBuildTheirMeshes) {
  for (const Input& input : regressions("scene_frames")) {
    SCOPED_TRACE(input.name);
    test::Engine e;
    const auto store = Store::inMemory();  // what the components save stays here
    Store::setCurrent(store.get());
    e.rt.adopt(SceneLoader(e.rt, "scenes/fuzzed.json").loadSceneText(input.text), e.rt.activeScene(), nullptr);
    e.frames(4);
    for (MeshFilter* filter : findObjectsOfType<MeshFilter>(true)) EXPECT_NE(filter->mesh(), nullptr);
    for (ParticleSystem* particles : findObjectsOfType<ParticleSystem>(true)) {
      EXPECT_LE(particles->particleCount(), particles->maxParticles);
    }
  }
}

// An infinite play time (speeds multiplied past a float) reached the curves as NaN, where the
// key search ran off the end of the keys.
TEST(FuzzRegressions, CurvesSampledAtNaNStayOnTheirKeys) {
  const AnimationCurve curve = AnimationCurve::linear(0.0f, 2.0f, 1.0f, 4.0f);
  // NaN compares false with every number, so a search by comparison cannot place it. The expected
  // result is the value of the first key, 2.
  EXPECT_EQ(curve.evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
  auto clip = AnimationClip::parse(
      R"({"length": 1, "wrap": "loop", "bones": [{"rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]})",
      "animations/fuzz.json");
  // Infinity has no position within a one-second loop, so the clip time must come out as 0.
  EXPECT_EQ(clip->localTime(std::numeric_limits<double>::infinity(), true), 0.0f);
  const Quaternion q = clip->sampleRotation(clip->bones()[0], std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(q, clip->bones()[0].rotation.front().value);
}

// Store files that opened but could not be saved to: the player's progress would never have
// been written. Each must be moved aside as found, and the new store must save.
TEST(FuzzRegressions, DamagedStoreFilesAreMovedAsideAndTheNewStoreSaves) {
  for (const Input& input : regressions("store_file")) {
    SCOPED_TRACE(input.name);
    const fs::path dir = fs::temp_directory_path() / ("seams-fuzz-regression-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    std::ofstream(file, std::ios::binary) << input.text;
    {
      // The inner block closes this store before the file is opened again, so the 7 read below
      // comes from disk.
      auto store = Store::open(file.string());
      store->setInt("CurrentLevel", 7);
      EXPECT_TRUE(store->save());
    }
    EXPECT_EQ(Store::open(file.string())->getInt("CurrentLevel"), 7);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      // Counts names that begin with prefs.db.corrupt-, leaving out the -wal and -shm files that
      // SQLite keeps beside a database, so that the main file alone is compared.
      if (name.rfind("prefs.db.corrupt-", 0) != 0 || name.find("-wal") != std::string::npos ||
          name.find("-shm") != std::string::npos)
        continue;
      ++aside;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream kept;
      kept << in.rdbuf();
      EXPECT_EQ(kept.str(), input.text) << "the file moved aside is not the file found";
    }
    EXPECT_EQ(aside, 1);
    fs::remove_all(dir);
  }
}

TEST(FuzzRegressions, SettingsFilesAreRefusedAndKeepThePreviousValues) {
  Settings::declare("fuzz.volume", 1.0);
  // 0.25 differs from the declared default of 1.0, so the check in the loop would also notice a
  // refused file that put the defaults back.
  Settings::loadText(R"({"fuzz": {"volume": 0.25}})", "good.json");
  for (const Input& input : regressions("settings")) {
    expectRefused(input, "fuzz.json", [](const std::string& text) { Settings::loadText(text, "fuzz.json"); });
    EXPECT_EQ(Settings::getNumber("fuzz.volume"), 0.25);
  }
  Settings::reset();
}

TEST(FuzzRegressions, InputScriptsAreRefused) {
  for (const Input& input : regressions("input_script")) {
    expectRefused(input, "fuzz.txt", [](const std::string& text) { InputScript::parse(text, "fuzz.txt"); });
  }
}

TEST(FuzzRegressions, AnimationClipsAreRefused) {
  for (const Input& input : regressions("animation_clip")) {
    expectRefused(input, "animations/fuzz.json",
                  [](const std::string& text) { AnimationClip::parse(text, "animations/fuzz.json"); });
  }
}

TEST(FuzzRegressions, ModelsAreRefused) {
  for (const Input& input : regressions("model")) {
    expectRefused(input, "models/fuzzed.glb",
                  [](const std::string& bytes) { Model::parse(bytes, "models/fuzzed.glb"); });
  }
}

TEST(FuzzRegressions, MaterialsAreRefused) {
  for (const Input& input : regressions("material")) {
    // Material::load takes a path, not text, so the input's path is built again and its text goes
    // unused.
    const fs::path file = fs::path(SEAMS_TEST_ASSETS) / ".." / "fuzz" / "regressions" / "material" / input.name;
    expectRefused(input, input.name, [&](const std::string&) { Material::load(file.string()); });
  }
}

}  // namespace
