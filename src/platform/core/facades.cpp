// The free functions game code calls (platform/core/scene.h, time.h): scenes, instantiation,
// finding objects and the clocks, each handed to the current runtime.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_loader.h"

namespace engine {

// --- facades ------------------------------------------------------------------------------------

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {
  // Handles count up from 1 and are not reused, so two scenes of the same name or path still
  // differ and 0 is never a scene's handle.
  static std::uint64_t next = 1;
  handle_ = next++;
}
Scene::~Scene() = default;

namespace SceneManager {
// The index goes to the runtime as given, without a range check here; canLoad(buildIndex) answers
// that beforehand.
void loadScene(int buildIndex, LoadSceneMode mode) { Runtime::current().requestLoad(buildIndex, mode); }
void loadScene(const std::string& name, LoadSceneMode mode) {
  Runtime& rt = Runtime::current();
  const int index = rt.buildIndexOf(name);
  // buildIndexOf gives a negative index for an unknown scene. The error is logged and no load is
  // requested.
  if (index < 0) {
    log::error("cannot load scene '" + name + "': it is not in the build list");
    return;
  }
  rt.requestLoad(index, mode);
}
std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  // The operation is shared: the runtime gets one reference and the caller keeps the other to
  // follow the load.
  Runtime::current().requestLoad(buildIndex, mode, op);
  return op;
}
std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, LoadSceneMode mode) {
  Runtime& rt = Runtime::current();
  auto op = std::make_shared<AsyncOperation>();
  const int index = rt.buildIndexOf(name);
  if (index < 0) log::error("cannot load scene '" + name + "': it is not in the build list");
  // Unlike loadScene, an unknown name still goes on to the runtime, with its negative index and
  // the operation, and the caller gets a non-null operation either way.
  rt.requestLoad(index, mode, op);
  return op;
}
Scene* activeScene() { return Runtime::current().activeScene(); }
int sceneCount() { return static_cast<int>(Runtime::current().scenes().size()); }
int sceneCountInBuildSettings() { return static_cast<int>(Runtime::current().buildList().size()); }
bool canLoad(const std::string& nameOrPath) { return Runtime::current().buildIndexOf(nameOrPath) >= 0; }
// With three scenes in the build list, 0 to 2 can be loaded; -1 and 3 cannot.
bool canLoad(int buildIndex) { return buildIndex >= 0 && buildIndex < sceneCountInBuildSettings(); }
void readAhead(const std::string& nameOrPath) {
  Runtime& rt = Runtime::current();
  const int index = rt.buildIndexOf(nameOrPath);
  // An unknown name is skipped silently, as nothing has asked to load it yet. The check also keeps
  // a negative index out of the size_t cast.
  if (index >= 0) SceneLoader::readSceneAhead(rt, rt.buildList()[static_cast<size_t>(index)]);
}
int addSceneLoaded(SceneLoadedFn fn) { return Runtime::current().addSceneLoaded(std::move(fn)); }
void removeSceneLoaded(int id) { Runtime::current().removeSceneLoaded(id); }
}  // namespace SceneManager

void dontDestroyOnLoad(GameObject& object) { Runtime::current().dontDestroyOnLoad(object); }

GameObject& instantiate(const GameObject& original, Transform* parent) {
  return Runtime::current().instantiate(original, parent);
}

GameObject& instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  GameObject& g = Runtime::current().instantiate(original, parent);
  // The pose is set once the copy exists and has its parent, so any code run inside instantiate
  // does not see it yet.
  g.transform().setPositionAndRotation(position, rotation);
  return g;
}

void destroy(GameObject& object, float delay) { Runtime::current().destroy(object, delay); }
void destroy(Component& component, float delay) { Runtime::current().destroy(component, delay); }

GameObject& createGameObject(const std::string& name, Transform* parent) {
  // The runtime takes ownership of the object; the reference returned is only for use until it is
  // destroyed.
  return Runtime::current().adopt(std::make_unique<GameObject>(name), nullptr, parent);
}

// Only the part before the first slash is matched against object names, at any object visited; the
// rest is looked up below it. For "Player/Arm/Hand", each active "Player" is tried for "Arm/Hand"
// until one has it. Returns null when none does.
GameObject* findGameObject(const std::string& nameOrPath) {
  const size_t slash = nameOrPath.find('/');
  const std::string first = slash == std::string::npos ? nameOrPath : nameOrPath.substr(0, slash);
  GameObject* found = nullptr;
  Runtime::current().forEachObject(
      [&](GameObject& g) {
        // Keeps the first match even if the visitor is called again after it.
        if (found) return false;
        if (g.name() != first) return true;
        if (slash == std::string::npos) {
          found = &g;
        } else if (Transform* t = g.transform().find(nameOrPath.substr(slash + 1))) {
          // The walk visits active objects only, but find can reach an inactive child. Such a
          // child is passed over and the search goes on with the next object of that name.
          if (t->gameObject().activeInHierarchy()) found = &t->gameObject();
        }
        return !found;
      },
      false);
  return found;
}

GameObject* findWithTag(const std::string& tag) {
  GameObject* found = nullptr;
  Runtime::current().forEachObject(
      [&](GameObject& g) {
        // The test of found keeps the first match from being replaced.
        if (!found && g.compareTag(tag)) found = &g;
        return !found;
      },
      false);
  return found;
}

std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  Runtime::current().forEachObject(
      [&](GameObject& g) {
        if (g.compareTag(tag)) out.push_back(&g);
        // Always goes on, since every match is wanted.
        return true;
      },
      false);
  return out;
}

void forEachObject(const std::function<bool(GameObject&)>& fn, bool includeInactive) {
  Runtime::current().forEachObject(fn, includeInactive);
}

bool runtimeRunning() { return Runtime::currentOrNull() != nullptr; }

std::vector<Component*> findObjectsOfType(const TypeInfo& type, bool includeInactive) {
  std::vector<Component*> out;
  Runtime::current().forEachObject(
      [&](GameObject& g) {
        // An object with several matching components adds each of them. The pointers are borrowed
        // from their objects, so they must not be kept past a component's destruction.
        for (const auto& c : g.components()) {
          if (type.isInstance(*c)) out.push_back(c.get());
        }
        return true;
      },
      includeInactive);
  return out;
}

namespace Time {
float deltaTime() {
  const Clock& c = Runtime::current().clock();
  // Inside a fixed step this is the step's length, so the same movement code works in Update and
  // FixedUpdate. time() switches to the fixed clock in the same way.
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float unscaledDeltaTime() { return Runtime::current().clock().unscaledDeltaTime; }
float fixedDeltaTime() { return Runtime::current().clock().fixedDeltaTime; }
double time() {
  const Clock& c = Runtime::current().clock();
  return c.inFixedStep ? c.fixedTime : c.time;
}
double unscaledTime() {
  // Gives 0 with no runtime, as frameCount does, so both can be called before one exists or after
  // it is gone.
  Runtime* rt = Runtime::currentOrNull();
  return rt ? rt->clock().unscaledTime : 0.0;
}
double realtimeSinceStartup() { return Runtime::current().clock().realtimeSinceStartup; }
double fixedTime() { return Runtime::current().clock().fixedTime; }
float timeScale() { return Runtime::current().clock().timeScale; }
// Negative scales become 0, so game time can stop but not run backwards. The argument order
// matters for NaN: max returns its first argument when the comparison fails, which gives 0 too.
void setTimeScale(float scale) { Runtime::current().clock().timeScale = std::max(0.0f, scale); }
std::uint64_t frameCount() {
  Runtime* rt = Runtime::currentOrNull();
  return rt ? rt->clock().frameCount : 0;
}
}  // namespace Time

}  // namespace engine
