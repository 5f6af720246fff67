#pragma once
// Scenes: a named hierarchy of objects loaded from a scene file, and the scene manager.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace engine {

class Scene {
 public:
  Scene(std::string name, std::string path, int buildIndex);
  ~Scene();
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
  std::uint64_t handle() const { return handle_; }

 private:
  friend class Runtime;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  std::string path_;
  int buildIndex_;
  bool loaded_ = false;
  std::uint64_t handle_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// A scene load that completes on a later frame.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  // While false the load stops at 0.9 and the scene is not activated.
  bool allowSceneActivation = true;

 private:
  friend class Runtime;
  bool done_ = false;
  float progress_ = 0.0f;
};

namespace SceneManager {
// Both load at the end of the current frame; a Single load destroys every scene object not
// marked to survive loads. An unknown scene or a bad scene file logs an error and leaves the
// loaded scenes as they are.
void loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
void loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
Scene* activeScene();
int sceneCount();
int sceneCountInBuildSettings();
bool canLoad(const std::string& nameOrPath);
bool canLoad(int buildIndex);
// Starts reading a scene of the build list, the prefabs it places and their models on other
// threads, so that its load later finds them ready; the loaded scenes stay as they are. An
// unknown scene is ignored.
void readAhead(const std::string& nameOrPath);
using SceneLoadedFn = std::function<void(Scene&, LoadSceneMode)>;
int addSceneLoaded(SceneLoadedFn fn);
void removeSceneLoaded(int id);
}  // namespace SceneManager

// Marks a root object (or the root of the given object) to survive scene loads.
void dontDestroyOnLoad(GameObject& object);

// Deep-copies `original` with its descendants and components; references inside the copy
// point into the copy. The copy joins the active scene (or `parent`'s) and is awoken if active.
GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Destroys an object or component at the end of the frame, or after `delay` seconds of game time.
void destroy(GameObject& object, float delay = 0.0f);
void destroy(Component& component, float delay = 0.0f);

// A copy of `original` that lives `lifetime` seconds of game time (forever when 0 or less). At
// most `maxAlive` copies of one original live at once (0: no cap): the oldest goes first, so a
// launcher firing all level long keeps a fixed number of bodies in the world.
GameObject& spawn(const GameObject& original, const Vector3& position, const Quaternion& rotation, float lifetime,
                  int maxAlive = 0);
// Live copies `spawn` has made of `original`.
int spawnedCount(const GameObject& original);

// A new, empty object in the active scene.
GameObject& createGameObject(const std::string& name = "GameObject", Transform* parent = nullptr);

// Active objects only, across loaded scenes, in scene order.
GameObject* findGameObject(const std::string& nameOrPath);
GameObject* findWithTag(const std::string& tag);
std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);
std::vector<Component*> findObjectsOfType(const TypeInfo& type, bool includeInactive = false);

// Visits every object of the loaded scenes in scene order (persistent objects first) until
// `fn` returns false.
void forEachObject(const std::function<bool(GameObject&)>& fn, bool includeInactive = false);

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  forEachObject(
      [&](GameObject& g) {
        for (const auto& c : g.components()) {
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return true;
      },
      includeInactive);
  return out;
}

template <class T>
T* findObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  forEachObject(
      [&](GameObject& g) {
        if (found) return false;
        found = g.getComponent<T>();
        return !found;
      },
      includeInactive);
  return found;
}

// True while a runtime runs; false before the first and after the last (static teardown).
bool runtimeRunning();

}  // namespace engine
