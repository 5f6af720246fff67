/*
 * Loads the scenes of the build list, the prefabs and the animation clips through the engine's own
 * loaders, and turns what fails into report lines. lintAssets drives it with one Runtime: the
 * build list first, then scenes, prefabs and clips. Each loaded tree passes through the check
 * functions, which append to the same LintReport. A DataError ends the work on its own file only,
 * and the run goes on with the next. Missing models, textures and fonts gather in a list the
 * engine keeps, so it is emptied before the first file and again after each scene and prefab to
 * put every problem under the right name.
 */
#include "app/lint.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/lint_hazards.h"
#include "app/lint_rig.h"
#include "character/camera_shake.h"
#include "flow/level_manager.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/asset_problems.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_loader.h"
#include "platform/render/camera.h"

namespace seams {

namespace {

namespace fs = std::filesystem;

// Gives paths relative to the assets, such as "prefabs/ball.json" for the folder "prefabs".
// Subfolders are not entered, and a folder that does not exist gives an empty list, not a problem.
std::vector<std::string> filesIn(const engine::Runtime& rt, const std::string& folder) {
  std::vector<std::string> out;
  const fs::path dir = rt.assetPath(folder);
  if (!fs::is_directory(dir)) return out;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() == ".json") out.push_back(folder + "/" + e.path().filename().string());
  }
  // The order of a directory iterator is unspecified; sorting keeps the report the same from run
  // to run.
  std::sort(out.begin(), out.end());
  return out;
}

// The loaded clip is dropped: callers want only the DataError that a missing or broken clip
// throws.
void loadClip(const std::string& clip) { engine::AnimationClip::load(engine::AnimationClip::assetPathOf(clip)); }

// The clips the state machines and the clip players of a loaded tree name must exist and parse.
void checkAnimators(engine::GameObject& root, const std::string& file, LintReport& report) {
  root.visit([&](engine::GameObject& g) {
    // An Animation without a clip is accepted, whereas every Animator state below has its clip
    // loaded, even if the name is empty.
    if (auto* a = g.getComponent<engine::Animation>(); a && !a->clip.empty()) {
      try {
        loadClip(a->clip);
      } catch (const engine::DataError& e) {
        report.problems.push_back(file + ": object '" + g.name() + "': Animation clip '" + a->clip + "': " + e.what());
      }
    }
    if (auto* a = g.getComponent<engine::Animator>()) {
      for (const auto& state : a->states) {
        // Caught per state, so that one bad clip does not hide those of the later states or stop
        // the checks that follow.
        try {
          loadClip(state.clip);
        } catch (const engine::DataError& e) {
          report.problems.push_back(file + ": object '" + g.name() + "': Animator state '" + state.name +
                                    "': " + e.what());
        }
      }
    }
  });
}

// A level scene (one that holds a LevelManager) must shake its camera at the win and list every
// sound that loops in it, so that "LevelSounds" off silences the level.
void checkLevelWiring(engine::GameObject& root, const std::string& file, LintReport& report) {
  LevelManager* manager = root.getComponentInChildren<LevelManager>(true);
  if (!manager) return;
  bool shaken = false, camera = false;
  root.visit([&](engine::GameObject& g) {
    if (!g.compareTag("MainCamera") || !g.getComponent<engine::Camera>()) return;
    camera = true;
    // Climbs from the camera to the root, so a shake on any ancestor counts, not just on the
    // direct parent.
    for (engine::Transform* t = &g.transform(); t; t = t->parent())
      shaken = shaken || t->gameObject().getComponent<cameraShake>();
  });
  if (camera && !shaken) {
    report.problems.push_back(file +
                              ": the main camera has no cameraShake (on it or its holder): the win does not shake it");
  }
  root.visit([&](engine::GameObject& g) {
    for (auto* source : g.getComponents<engine::AudioSource>()) {
      if (!source->loop) continue;
      // Compares the component itself, not its name or sound: a second looping source on the same
      // object needs its own entry in the list.
      const bool listed = std::any_of(manager->audioSources.begin(), manager->audioSources.end(),
                                      [source](const auto& s) { return s.get() == source; });
      if (!listed) {
        report.problems.push_back(file + ": object '" + g.name() +
                                  "': a looping AudioSource that the LevelManager's audioSources does not list: "
                                  "\"LevelSounds\" off would leave it playing");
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
  // The result is thrown away on purpose: problems left from earlier loads would otherwise be put
  // down to the first scene.
  engine::takeAssetProblems();
  if (!rt.loadBuildList()) {
    report.problems.push_back("scenes/build.json: not a readable build list");
    return report;
  }
  if (rt.buildList().empty()) report.problems.push_back("scenes/build.json: the build list names no scene");
  std::set<std::string> names;
  for (size_t i = 0; i < rt.buildList().size(); ++i) {
    const std::string& path = rt.buildList()[i];
    // insert gives false in second when the name is already in the set. The repeated scene is
    // reported but still loaded and checked below.
    if (!names.insert(engine::Runtime::sceneNameOf(path)).second) {
      report.problems.push_back("scenes/build.json: scene " + std::to_string(i) + " '" + path +
                                "' has the same name as an earlier one");
    }
    if (!fs::exists(rt.assetPath(path))) {
      report.problems.push_back("scenes/build.json: scene " + std::to_string(i) + " '" + path + "' does not exist");
      continue;
    }
    // Counted once the file is known to exist and before it loads, so a scene that fails to parse
    // counts and an absent one does not.
    ++report.scenes;
    try {
      std::unique_ptr<engine::GameObject> holder = engine::SceneLoader(rt, path).loadScene();
      checkAnimators(*holder, path, report);
      checkLevelWiring(*holder, path, report);
      checkCameraRigAndScrollers(*holder, path, report);
      checkHazards(*holder, path, report);
    } catch (const engine::DataError& e) {
      report.problems.push_back(e.what());
    }
    // Stands after the catch so that a scene that threw halfway still hands over its missing files
    // here, not under the next file's name.
    takeMissing(path, report);
  }
  for (const std::string& file : filesIn(rt, "prefabs")) {
    ++report.prefabs;
    try {
      // Prefabs are fetched by bare name: "prefabs/ball.json" becomes "ball".
      engine::GameObject& prefab = rt.prefab(fs::path(file).stem().string());
      checkAnimators(prefab, file, report);
      checkCameraRigAndScrollers(prefab, file, report);
      checkHazards(prefab, file, report);
    } catch (const engine::DataError& e) {
      report.problems.push_back(e.what());
    }
    takeMissing(file, report);
  }
  // Goes through every clip file in the folder, including those that no scene or prefab names.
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
