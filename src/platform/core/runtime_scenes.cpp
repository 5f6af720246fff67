// The runtime's scenes: the build list, loads now or at the end of the frame (single or
// additive, and asynchronous), unloads, the scene-loaded calls and the prefab templates.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_loader.h"
#include "platform/core/trace.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

// The page hears of each scene loaded: it times the scene's first frame (src/platform/web/shell.html).
EM_JS(void, seams_scene_loaded, (const char* name), {
  if (Module['onSceneLoaded']) Module['onSceneLoaded'](UTF8ToString(name));
});
// The other levels' scenes and models come in a second package after level 1 is on screen
// (shell.html); a load that needs one before then asks for it at once and waits.
EM_JS(int, seams_assets_pending, (), {
  if (!Module['assetsPending']) return 0;
  if (Module['fetchRestOfAssets']) Module['fetchRestOfAssets']();
  return 1;
});
#endif

namespace engine {

// --- scenes -------------------------------------------------------------------------------------

std::string Runtime::sceneNameOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

void Runtime::setBuildList(std::vector<std::string> scenePaths) { buildList_ = std::move(scenePaths); }

bool Runtime::loadBuildList(const std::string& relativePath) {
  const std::string path = assetPath(relativePath);
  std::ifstream in(path);
  if (!in) {
    log::error("cannot read the build list " + path);
    return false;
  }
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    std::vector<std::string> list;
    for (const auto& s : j.at("scenes")) list.push_back(s.get<std::string>());
    buildList_ = std::move(list);
    return true;
  } catch (const std::exception& e) {
    log::error(relativePath + ": not a build list: " + e.what());
    return false;
  }
}

int Runtime::buildIndexOf(const std::string& nameOrPath) const {
  for (size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i] == nameOrPath || sceneNameOf(buildList_[i]) == nameOrPath) return static_cast<int>(i);
  }
  return -1;
}

std::unique_ptr<Scene> Runtime::buildScene(int buildIndex, const std::string& path,
                                           std::unique_ptr<GameObject>& holder) {
  holder = SceneLoader(*this, path).loadScene();
  return std::make_unique<Scene>(sceneNameOf(path), path, buildIndex);
}

void Runtime::attachScene(std::unique_ptr<Scene> scene, std::unique_ptr<GameObject> holder, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    for (auto& s : scenes_) unloadScene(*s);
    scenes_.clear();
    activeScene_ = nullptr;
  }
  Scene& s = *scene;
  s.loaded_ = true;
  scenes_.push_back(std::move(scene));
  if (!activeScene_ || mode == LoadSceneMode::Single) activeScene_ = &s;
  for (auto& root : holder->children_) {
    root->parent_ = nullptr;
    root->visit([&](GameObject& g) { g.scene_ = &s; });
    s.roots_.push_back(std::move(root));
  }
  holder->children_.clear();
  structureChanged();
  // A root that wakes up marked to survive loads leaves this scene's list at once: walk a copy
  // so that the roots after it are still woken.
  std::vector<GameObject*> roots;
  for (const auto& root : s.roots_) roots.push_back(root.get());
  for (GameObject* root : roots) {
    root->transform().markDirty();
    root->refreshActiveInHierarchy(true);
  }
  TraceEvent("scene_loaded")
      .str("name", s.name())
      .integer("index", s.buildIndex())
      .str("mode", mode == LoadSceneMode::Single ? "single" : "additive");
#if defined(__EMSCRIPTEN__)
  seams_scene_loaded(s.name().c_str());
#endif
  auto callbacks = sceneLoaded_;
  for (auto& [id, fn] : callbacks) fn(s, mode);
}

Scene& Runtime::loadSceneNow(const std::string& relativePath, LoadSceneMode mode, int buildIndex) {
  std::unique_ptr<GameObject> holder;
  auto scene = buildScene(buildIndex, relativePath, holder);
  Scene& s = *scene;
  attachScene(std::move(scene), std::move(holder), mode);
  return s;
}

void Runtime::unloadScene(Scene& scene) {
  for (auto& m : modules_) m->sceneUnloading(scene);
  for (size_t i = 0; i < scene.roots_.size(); ++i) destroyObjectTree(*scene.roots_[i]);
  scene.roots_.clear();
  scene.loaded_ = false;
  structureChanged();
}

bool Runtime::requestLoad(int buildIndex, LoadSceneMode mode, std::shared_ptr<AsyncOperation> async) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    log::error("cannot load scene " + std::to_string(buildIndex) + ": the build list has " +
               std::to_string(buildList_.size()) + " scenes");
    if (async) async->done_ = true;
    return false;
  }
  PendingLoad load;
  load.buildIndex = buildIndex;
  load.mode = mode;
  load.async = std::move(async);
  loads_.push_back(std::move(load));
  return true;
}

void Runtime::processLoads() {
  // Loads finish in request order; an asynchronous one builds on one frame and is activated on
  // a later one, and holds back the loads requested after it.
  while (!loads_.empty()) {
    PendingLoad& load = loads_.front();
    const std::string& path = buildList_[static_cast<size_t>(load.buildIndex)];
    if (!load.scene && !load.failed) {
#if defined(__EMSCRIPTEN__)
      // Not here yet: the load waits, as an asynchronous load waits for its build, and holds
      // back the loads after it.
      if (!std::filesystem::exists(assetPath(path)) && seams_assets_pending()) return;
#endif
      try {
        load.scene = buildScene(load.buildIndex, path, load.built);
      } catch (const DataError& e) {
        log::error(std::string("scene not loaded: ") + e.what());
        load.failed = true;
      }
      if (load.async && !load.failed) {
        load.async->progress_ = 0.9f;
        return;  // activated on a later frame
      }
    }
    if (load.failed) {
      if (load.async) load.async->done_ = true;
      loads_.erase(loads_.begin());
      continue;
    }
    if (load.async && !load.async->allowSceneActivation) return;
    PendingLoad done = std::move(load);
    loads_.erase(loads_.begin());
    attachScene(std::move(done.scene), std::move(done.built), done.mode);
    if (done.async) {
      done.async->progress_ = 1.0f;
      done.async->done_ = true;
    }
  }
}

int Runtime::addSceneLoaded(SceneManager::SceneLoadedFn fn) {
  sceneLoaded_[nextSceneLoadedId_] = std::move(fn);
  return nextSceneLoadedId_++;
}
void Runtime::removeSceneLoaded(int id) { sceneLoaded_.erase(id); }

GameObject& Runtime::prefab(const std::string& name) {
  auto it = prefabs_.find(name);
  if (it != prefabs_.end()) return *it->second;
  if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end()) {
    std::string chain;
    for (const auto& p : prefabStack_) chain += p + " -> ";
    throw DataError("prefab cycle: " + chain + name);
  }
  prefabStack_.push_back(name);
  std::unique_ptr<GameObject> root;
  try {
    root = SceneLoader(*this, "prefabs/" + name + ".json").loadPrefab();
  } catch (...) {
    prefabStack_.pop_back();
    throw;
  }
  prefabStack_.pop_back();
  GameObject& g = *root;
  prefabs_[name] = std::move(root);
  return g;
}

}  // namespace engine
