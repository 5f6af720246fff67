#pragma once
// Runtime: one running engine. It owns the loaded scenes, the clocks, the routine scheduler,
// delayed calls and destruction, and drives the frame loop in the order of docs/engine.md.
// Engine modules (physics, animation, rendering ...) plug into the frame through Module.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace engine {

class Runtime;
class InputState;

// A subsystem that takes part in the frame. Each phase hook is called once per frame (the
// physics ones once per physics step), in module order.
class Module {
 public:
  virtual ~Module() = default;
  virtual void beginFrame() {}
  virtual void physicsStep(float /*dt*/) {}  // advance the simulation one fixed step
  virtual void physicsEvents() {}            // deliver trigger, collision and joint-break calls
  virtual void pointerEvents() {}            // pointer handlers on colliders
  virtual void animate() {}                  // animation and tweens
  virtual void render() {}                   // draw the frame
  virtual void endFrame() {}                 // after deferred destruction and scene loads
  virtual void sceneUnloading(Scene& /*scene*/) {}
  virtual void applicationPause(bool /*paused*/) {}
};

struct ModuleFactory {
  std::string name;
  int order = 0;  // lower runs first in each phase
  std::function<std::unique_ptr<Module>(Runtime&)> create;
};
// Registers a module created with every Runtime. Call from a static initialiser.
bool registerModule(ModuleFactory factory);

struct RuntimeOptions {
  std::string assetDir;           // empty: the built-in asset directory
  double frameTime = 1.0 / 60.0;  // virtual clock step of headless runs
  bool headless = true;
  std::uint64_t seed = 0;
  bool seeded = false;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime game code talks to (the most recently created one still alive).
  static Runtime& current();
  static Runtime* currentOrNull();

  const RuntimeOptions& options() const { return options_; }
  Clock& clock() { return clock_; }
  InputState& input() { return *input_; }
  // Called at the start of every frame, before input is latched, with the unscaled time: the
  // headless runner's input script feeds the pointer through it.
  void setInputFeeder(std::function<void(InputState&, double)> feeder) { inputFeeder_ = std::move(feeder); }
  std::string assetPath(const std::string& relative) const;

  template <class T>
  T* module() const {
    // The modules are made with the runtime and kept until it ends: once they are all made, each
    // type's is searched for once (a search asks dynamic_cast of every module).
    static const std::size_t slot = moduleSlot();
    if (!modulesReady_ || slot >= kModuleSlots) return findModule<T>();
    const void* known = moduleSlots_[slot].load(std::memory_order_relaxed);
    if (known) return known == &kNoModule ? nullptr : static_cast<T*>(const_cast<void*>(known));
    T* found = findModule<T>();
    moduleSlots_[slot].store(found ? static_cast<const void*>(found) : &kNoModule, std::memory_order_relaxed);
    return found;
  }

  // --- frames ---------------------------------------------------------------------------------
  // Runs one frame whose real duration was `realDelta` seconds (headless: the frame time).
  void frame(double realDelta);
  void frame() { frame(options_.frameTime); }
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void applicationPause(bool paused);

  // --- scenes ---------------------------------------------------------------------------------
  // The build list: scene file paths relative to the asset directory, in build-index order.
  void setBuildList(std::vector<std::string> scenePaths);
  bool loadBuildList(const std::string& relativePath = "scenes/build.json");
  const std::vector<std::string>& buildList() const { return buildList_; }
  int buildIndexOf(const std::string& nameOrPath) const;
  static std::string sceneNameOf(const std::string& path);

  // Loads a scene file now (tests and tools); throws DataError on a bad file.
  Scene& loadSceneNow(const std::string& relativePath, LoadSceneMode mode = LoadSceneMode::Single, int buildIndex = -1);
  // Requests a load at the end of the frame; false (with an error logged) for an unknown scene.
  bool requestLoad(int buildIndex, LoadSceneMode mode, std::shared_ptr<AsyncOperation> async = nullptr);
  Scene* activeScene() const { return activeScene_; }
  void setActiveScene(Scene& scene) { activeScene_ = &scene; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene& persistentScene() { return *persistent_; }
  int addSceneLoaded(SceneManager::SceneLoadedFn fn);
  void removeSceneLoaded(int id);

  // Parses a prefab once and keeps its template; throws DataError on a bad file.
  GameObject& prefab(const std::string& name);

  // --- objects --------------------------------------------------------------------------------
  GameObject& instantiate(const GameObject& original, Transform* parent);
  void destroy(Object& object, float delay);
  void dontDestroyOnLoad(GameObject& object);
  // Adds a detached object tree to a scene (or under a parent) and activates it.
  GameObject& adopt(std::unique_ptr<GameObject> object, Scene* scene, Transform* parent);

  // Visits every object of the loaded scenes in scene order (persistent objects first).
  void forEachObject(const std::function<bool(GameObject&)>& fn, bool includeInactive) const;

  // --- routines and delayed calls -------------------------------------------------------------
  RoutineHandle startRoutine(Component& owner, Routine routine, std::string name);
  void stopRoutine(const std::shared_ptr<RoutineState>& state);
  void stopRoutines(Component& owner, const std::string* name);
  void invoke(Component& owner, const std::string& method, float delay, float repeat);
  void cancelInvoke(Component& owner, const std::string* method);
  bool isInvoking(const Component& owner, const std::string& method) const;
  std::shared_ptr<RoutineState> adoptNested(RoutineState& parent, Routine routine);
  void runRoutine(const std::shared_ptr<RoutineState>& state);
  std::uint64_t nextWaitSerial() { return ++waitSerial_; }

  // --- lifecycle plumbing used by GameObject and Component ------------------------------------
  void structureChanged() { ++structureVersion_; }
  // Changes whenever an object or component joins, leaves or moves in the hierarchy.
  std::uint64_t structureVersion() const { return structureVersion_; }
  void activate(Component& c);
  void deactivate(Component& c);
  void queueStart(Component& c);

 private:
  struct Invocation {
    Ref<Component> owner;
    std::string method;
    double at;
    float repeat;
    std::uint64_t serial;
  };
  struct PendingDestroy {
    Ref<Object> target;
    double at;
  };
  struct PendingLoad {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> async;
    std::unique_ptr<GameObject> built;  // asynchronous loads build on the frame after the request
    std::unique_ptr<Scene> scene;
    bool failed = false;
  };

  void runStarts();
  void fixedSteps();
  void callHook(std::uint32_t hook);
  const std::vector<Component*>& hookList(std::uint32_t hook);
  void resumeRoutines(WaitKind kind);
  void runInvocations();
  void processDestroys();
  void processLoads();
  void destroyNow(Object& object);
  void destroyObjectTree(GameObject& object);
  void unloadScene(Scene& scene);
  std::unique_ptr<Scene> buildScene(int buildIndex, const std::string& path, std::unique_ptr<GameObject>& holder);
  void attachScene(std::unique_ptr<Scene> scene, std::unique_ptr<GameObject> holder, LoadSceneMode mode);
  void finishRoutine(const std::shared_ptr<RoutineState>& state);

  // Timers compare against sums of frame times: a little slack keeps a 0.5 s wait at 60 frames
  // per second from slipping to frame 31 through rounding.
  static constexpr double kTimeEpsilon = 1e-6;

  RuntimeOptions options_;
  Clock clock_;
  std::unique_ptr<InputState> input_;
  std::function<void(InputState&, double)> inputFeeder_;
  std::vector<std::unique_ptr<Module>> modules_;
  template <class T>
  T* findModule() const {
    for (const auto& m : modules_) {
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    }
    return nullptr;
  }
  static std::size_t moduleSlot();
  static constexpr std::size_t kModuleSlots = 32;
  static inline const char kNoModule = 0;
  bool modulesReady_ = false;
  mutable std::array<std::atomic<const void*>, kModuleSlots> moduleSlots_{};
  std::vector<std::string> buildList_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  std::map<std::string, std::unique_ptr<GameObject>> prefabs_;
  std::vector<std::string> prefabStack_;
  std::map<int, SceneManager::SceneLoadedFn> sceneLoaded_;
  int nextSceneLoadedId_ = 1;

  std::uint64_t structureVersion_ = 1;
  struct HookCache {
    std::uint64_t version = 0;
    std::vector<Component*> list;
  };
  std::map<std::uint32_t, HookCache> hookCache_;
  std::vector<Ref<Component>> startQueue_;

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::uint64_t waitSerial_ = 0;
  std::vector<Invocation> invocations_;
  std::uint64_t invokeSerial_ = 0;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<PendingDestroy> delayedDestroys_;
  std::vector<PendingLoad> loads_;
  double fixedAccumulator_ = 0.0;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  Runtime* previous_ = nullptr;

  friend class SceneLoader;
};

}  // namespace engine
