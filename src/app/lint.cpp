#include "app/lint.h"

#include <filesystem>
#include <set>

#include "app/lint_hazards.h"
#include "app/lint_rig.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/core/asset_problems.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_loader.h"

namespace seams {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> filesIn(const engine::Runtime& rt, const std::string& folder) {
  std::vector<std::string> out;
  const fs::path dir = rt.assetPath(folder);
  if (!fs::is_directory(dir)) return out;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() == ".json") out.push_back(folder + "/" + e.path().filename().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The clips the state machines of a loaded tree name must exist and parse.
void checkAnimators(engine::GameObject& root, const std::string& file, LintReport& report) {
  root.visit([&](engine::GameObject& g) {
    if (auto* a = g.getComponent<engine::Animator>()) {
      for (const auto& state : a->states) {
        try {
          engine::AnimationClip::load(engine::AnimationClip::assetPathOf(state.clip));
        } catch (const engine::DataError& e) {
          report.problems.push_back(file + ": object '" + g.name() + "': Animator state '" + state.name +
                                    "': " + e.what());
        }
      }
    }
  });
}

// Files the loaded data names but the game could only stand in for (models, textures, fonts).
void takeMissing(const std::string& file, LintReport& report) {
  for (const std::string& problem : engine::takeAssetProblems()) report.problems.push_back(file + ": " + problem);
}

}  // namespace

LintReport lintAssets(const std::string& assetDir) {
  LintReport report;
  engine::RuntimeOptions options;
  options.assetDir = assetDir;
  engine::Runtime rt(options);
  engine::takeAssetProblems();
  if (!rt.loadBuildList()) {
    report.problems.push_back("scenes/build.json: not a readable build list");
    return report;
  }
  if (rt.buildList().empty()) report.problems.push_back("scenes/build.json: the build list names no scene");
  std::set<std::string> names;
  for (size_t i = 0; i < rt.buildList().size(); ++i) {
    const std::string& path = rt.buildList()[i];
    if (!names.insert(engine::Runtime::sceneNameOf(path)).second) {
      report.problems.push_back("scenes/build.json: scene " + std::to_string(i) + " '" + path +
                                "' has the same name as an earlier one");
    }
    if (!fs::exists(rt.assetPath(path))) {
      report.problems.push_back("scenes/build.json: scene " + std::to_string(i) + " '" + path + "' does not exist");
      continue;
    }
    ++report.scenes;
    try {
      std::unique_ptr<engine::GameObject> holder = engine::SceneLoader(rt, path).loadScene();
      checkAnimators(*holder, path, report);
      checkCameraRigAndScrollers(*holder, path, report);
      checkHazards(*holder, path, report);
    } catch (const engine::DataError& e) {
      report.problems.push_back(e.what());
    }
    takeMissing(path, report);
  }
  for (const std::string& file : filesIn(rt, "prefabs")) {
    ++report.prefabs;
    try {
      engine::GameObject& prefab = rt.prefab(fs::path(file).stem().string());
      checkAnimators(prefab, file, report);
      checkCameraRigAndScrollers(prefab, file, report);
      checkHazards(prefab, file, report);
    } catch (const engine::DataError& e) {
      report.problems.push_back(e.what());
    }
    takeMissing(file, report);
  }
  for (const std::string& file : filesIn(rt, "animations")) {
    ++report.clips;
    try {
      engine::AnimationClip::load(file);
    } catch (const engine::DataError& e) {
      report.problems.push_back(e.what());
    }
  }
  return report;
}

}  // namespace seams
