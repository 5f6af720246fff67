#include "platform/core/runtime.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_loader.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"

#ifndef SEAMS_ASSET_DIR
#define SEAMS_ASSET_DIR "assets"
#endif

namespace engine {

namespace {
Runtime* currentRuntime = nullptr;

// Timers compare against sums of frame times: a little slack keeps a 0.5 s wait at 60 frames
// per second from slipping to frame 31 through rounding.
constexpr double kTimeEpsilon = 1e-6;

std::vector<ModuleFactory>& moduleFactories() {
  static std::vector<ModuleFactory> f;
  return f;
}

void traceHook(const char* hook, const Component& c) {
  if (trace::active() && &c != &c.gameObject().transform()) {
    TraceEvent("lifecycle").str("hook", hook).str("component", c.type().name).str("object", c.gameObject().name());
  }
}

std::string describeOwner(const Component* c) {
  if (!c) return "?";
  return c->type().name + " on '" + c->gameObject().name() + "'";
}
}  // namespace

bool registerModule(ModuleFactory factory) {
  moduleFactories().push_back(std::move(factory));
  return true;
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), input_(std::make_unique<InputState>()) {
  if (options_.assetDir.empty()) options_.assetDir = SEAMS_ASSET_DIR;
  previous_ = currentRuntime;
  currentRuntime = this;
  if (options_.seeded) Random::seed(options_.seed);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", "", -1);
  persistent_->loaded_ = true;
  auto untitled = std::make_unique<Scene>("Untitled", "", -1);
  untitled->loaded_ = true;
  activeScene_ = untitled.get();
  scenes_.push_back(std::move(untitled));

  auto factories = moduleFactories();
  std::stable_sort(factories.begin(), factories.end(),
                   [](const ModuleFactory& a, const ModuleFactory& b) { return a.order < b.order; });
  for (const auto& f : factories) modules_.push_back(f.create(*this));
}

Runtime::~Runtime() {
  for (auto& s : scenes_) unloadScene(*s);
  unloadScene(*persistent_);
  scenes_.clear();
  persistent_.reset();
  prefabs_.clear();
  for (auto& r : routines_) {
    if (r->handle) r->handle.destroy();
  }
  routines_.clear();
  modules_.clear();
  currentRuntime = previous_;
}

Runtime& Runtime::current() {
  if (!currentRuntime) throw std::logic_error("no engine runtime is running");
  return *currentRuntime;
}
Runtime* Runtime::currentOrNull() { return currentRuntime; }

std::string Runtime::assetPath(const std::string& relative) const {
  if (!relative.empty() && relative[0] == '/') return relative;
  return options_.assetDir + "/" + relative;
}

// --- the frame ----------------------------------------------------------------------------------

void Runtime::frame(double realDelta) {
  inFrame_ = true;
  Clock& c = clock_;
  ++c.frameCount;
  c.unscaledDeltaTime = static_cast<float>(realDelta);
  c.unscaledTime += realDelta;
  c.realtimeSinceStartup += realDelta;
  c.deltaTime = std::min(static_cast<float>(realDelta), c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;

  if (inputFeeder_) inputFeeder_(*input_, c.unscaledTime);
  input_->beginFrame();
  for (auto& m : modules_) m->beginFrame();

  fixedSteps();
  for (auto& m : modules_) m->pointerEvents();
  runStarts();
  callHook(kHookUpdate);
  resumeRoutines(WaitKind::NextFrame);
  runInvocations();
  for (auto& m : modules_) m->animate();
  callHook(kHookLateUpdate);
  callHook(kHookOnGUI);
  for (auto& m : modules_) m->render();
  resumeRoutines(WaitKind::EndOfFrame);
  processDestroys();
  processLoads();
  for (auto& m : modules_) m->endFrame();
  inFrame_ = false;
}

void Runtime::fixedSteps() {
  Clock& c = clock_;
  fixedAccumulator_ += c.deltaTime;
  // A small tolerance keeps 0.02 s steps from drifting a frame late through rounding.
  while (fixedAccumulator_ + 1e-7 >= c.fixedDeltaTime) {
    fixedAccumulator_ -= c.fixedDeltaTime;
    runStarts();
    c.inFixedStep = true;
    c.fixedTime += c.fixedDeltaTime;
    ++c.fixedStepCount;
    callHook(kHookFixedUpdate);
    for (auto& m : modules_) m->physicsStep(c.fixedDeltaTime);
    for (auto& m : modules_) m->physicsEvents();
    resumeRoutines(WaitKind::PhysicsStep);
    c.inFixedStep = false;
  }
}

void Runtime::applicationPause(bool paused) {
  for (auto& m : modules_) m->applicationPause(paused);
  forEachObject(
      [&](GameObject& g) {
        for (size_t i = 0; i < g.components().size(); ++i) {
          Component& comp = *g.components()[i];
          if (comp.enabledCalled_) comp.OnApplicationPause(paused);
        }
        return true;
      },
      false);
}

const std::vector<Component*>& Runtime::hookList(std::uint32_t hook) {
  HookCache& cache = hookCache_[hook];
  if (cache.version != structureVersion_) {
    cache.list.clear();
    forEachObject(
        [&](GameObject& g) {
          for (const auto& comp : g.components()) {
            if (comp->type_->hooks & hook) cache.list.push_back(comp.get());
          }
          return true;
        },
        true);
    cache.version = structureVersion_;
  }
  return cache.list;
}

void Runtime::callHook(std::uint32_t hook) {
  const std::vector<Component*>& list = hookList(hook);
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* comp = list[i];
    if (!comp->enabledCalled_ || !comp->started_) continue;
    switch (hook) {
      case kHookUpdate: comp->Update(); break;
      case kHookLateUpdate: comp->LateUpdate(); break;
      case kHookFixedUpdate: comp->FixedUpdate(); break;
      case kHookOnGUI: comp->OnGUI(); break;
      default: break;
    }
  }
}

// --- lifecycle ----------------------------------------------------------------------------------

void Runtime::activate(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    traceHook("Awake", c);
    c.Awake();
  }
  if (c.enabled_ && !c.enabledCalled_ && c.owner_->activeInHierarchy()) {
    c.enabledCalled_ = true;
    traceHook("OnEnable", c);
    c.OnEnable();
    queueStart(c);
  }
}

void Runtime::deactivate(Component& c) {
  stopRoutines(c, nullptr);
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    traceHook("OnDisable", c);
    c.OnDisable();
  }
}

void Runtime::queueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(Ref<Component>(&c));
}

void Runtime::runStarts() {
  while (!startQueue_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(startQueue_);
    for (const auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || !c->enabledCalled_) continue;  // re-queued when enabled again
      c->started_ = true;
      traceHook("Start", *c);
      c->Start();
    }
  }
}

// --- objects ------------------------------------------------------------------------------------

void Runtime::forEachObject(const std::function<bool(GameObject&)>& fn, bool includeInactive) const {
  auto walk = [&](Scene& s) {
    for (size_t i = 0; i < s.roots_.size(); ++i) {
      s.roots_[i]->visit([&](GameObject& g) {
        if (!includeInactive && !g.activeInHierarchy()) return false;
        return fn(g);
      });
    }
  };
  walk(*persistent_);
  for (const auto& s : scenes_) walk(*s);
}

GameObject& Runtime::adopt(std::unique_ptr<GameObject> object, Scene* scene, Transform* parent) {
  GameObject& g = *object;
  if (parent) scene = parent->gameObject().scene();
  if (!scene) scene = activeScene_;
  g.visit([&](GameObject& o) { o.scene_ = scene; });
  if (parent) {
    g.parent_ = &parent->gameObject();
    parent->gameObject().children_.push_back(std::move(object));
  } else {
    scene->roots_.push_back(std::move(object));
  }
  g.transform().markDirty();
  structureChanged();
  g.refreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
  return g;
}

GameObject& Runtime::instantiate(const GameObject& original, Transform* parent) {
  std::unique_ptr<GameObject> copy = cloneObjectTree(original);
  copy->setName(original.name() + "(Clone)");
  return adopt(std::move(copy), nullptr, parent);
}

void Runtime::dontDestroyOnLoad(GameObject& object) {
  Transform& root = object.transform().root();
  GameObject& g = root.gameObject();
  Scene* from = g.scene();
  if (!from || from == persistent_.get()) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](const auto& p) { return p.get() == &g; });
  if (it == from->roots_.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  from->roots_.erase(it);
  owned->visit([&](GameObject& o) { o.scene_ = persistent_.get(); });
  persistent_->roots_.push_back(std::move(owned));
  structureChanged();
}

void Runtime::destroy(Object& object, float delay) {
  if (auto* t = dynamic_cast<Transform*>(&object)) {
    log::warning("a Transform cannot be destroyed on its own; destroy '" + t->gameObject().name() + "' instead");
    return;
  }
  if (delay > 0.0f) {
    delayedDestroys_.push_back({Ref<Object>(&object), clock_.time + delay});
    return;
  }
  if (object.isBeingDestroyed()) return;
  object.markDestroying();
  destroyQueue_.push_back(Ref<Object>(&object));
}

void Runtime::processDestroys() {
  for (auto& d : delayedDestroys_) {
    if (d.target && clock_.time + kTimeEpsilon >= d.at) {
      destroy(*d.target, 0.0f);
      d.target.reset();
    }
  }
  std::erase_if(delayedDestroys_, [](const PendingDestroy& d) { return !d.target; });
  // OnDestroy may destroy more: keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(destroyQueue_);
    for (const auto& ref : batch) {
      if (Object* o = ref.get()) destroyNow(*o);
    }
  }
}

void Runtime::destroyObjectTree(GameObject& object) {
  object.visit([&](GameObject& g) {
    g.markDestroying();
    for (size_t i = 0; i < g.components_.size(); ++i) {
      Component& c = *g.components_[i];
      c.markDestroying();
      deactivate(c);
    }
  });
  object.visit([&](GameObject& g) {
    for (size_t i = 0; i < g.components_.size(); ++i) {
      Component& c = *g.components_[i];
      cancelInvoke(c, nullptr);
      if (c.awoken_) {
        traceHook("OnDestroy", c);
        c.OnDestroy();
      }
    }
    g.activeInHierarchy_ = false;
  });
}

void Runtime::destroyNow(Object& object) {
  structureChanged();
  if (auto* g = dynamic_cast<GameObject*>(&object)) {
    destroyObjectTree(*g);
    std::unique_ptr<GameObject> owned;
    if (g->parent()) {
      owned = g->parent()->detachChild(*g);
    } else if (Scene* s = g->scene()) {
      auto it = std::find_if(s->roots_.begin(), s->roots_.end(), [&](const auto& p) { return p.get() == g; });
      if (it != s->roots_.end()) {
        owned = std::move(*it);
        s->roots_.erase(it);
      }
    }
    return;  // `owned` goes out of scope here and takes the tree with it
  }
  auto* c = dynamic_cast<Component*>(&object);
  if (!c) return;
  deactivate(*c);
  cancelInvoke(*c, nullptr);
  if (c->awoken_) {
    traceHook("OnDestroy", *c);
    c->OnDestroy();
  }
  auto& comps = c->owner_->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
}

// --- routines -----------------------------------------------------------------------------------

namespace detail {
void setWait(RoutineState* s, WaitKind kind, double amount) {
  Runtime& rt = Runtime::current();
  const Clock& c = rt.clock();
  s->wait = kind;
  s->frame = c.frameCount;
  s->step = c.fixedStepCount;
  s->serial = rt.nextWaitSerial();
  if (kind == WaitKind::GameSeconds) s->until = c.time + amount;
  if (kind == WaitKind::RealSeconds) s->until = c.realtimeSinceStartup + amount;
}
void setCondition(RoutineState* s, std::function<bool()> condition, bool whileTrue) {
  setWait(s, WaitKind::Condition, 0.0);
  s->condition = std::move(condition);
  s->conditionWhile = whileTrue;
}
}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
  RoutineState* ps = parent.promise().state;
  child = Runtime::current().adoptNested(*ps, std::move(routine));
  if (!child || child->done) return false;
  ps->nested = child;
  ps->wait = WaitKind::Routine;
  ps->awaited = child;
  return true;
}

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* ps = h.promise().state;
  ps->wait = WaitKind::Routine;
  ps->awaited = target;
}

RoutineHandle Runtime::startRoutine(Component& owner, Routine routine, std::string name) {
  if (!routine.valid()) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    log::warning("routine '" + name + "' not started: '" + owner.gameObject().name() + "' is inactive");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  auto h = routine.release();
  h.promise().state = state.get();
  state->handle = h;
  state->owner = &owner;
  state->name = std::move(name);
  routines_.push_back(state);
  runRoutine(state);
  return RoutineHandle(state);
}

std::shared_ptr<RoutineState> Runtime::adoptNested(RoutineState& parent, Routine routine) {
  if (!routine.valid() || !parent.owner) return {};
  auto state = std::make_shared<RoutineState>();
  auto h = routine.release();
  h.promise().state = state.get();
  state->handle = h;
  state->owner = parent.owner;
  state->name = parent.name;
  routines_.push_back(state);
  runRoutine(state);
  return state;
}

void Runtime::runRoutine(const std::shared_ptr<RoutineState>& state) {
  if (state->done || state->running) return;
  state->running = true;
  state->wait = WaitKind::None;
  state->handle.resume();
  state->running = false;
  if (state->handle.done() || state->stopRequested) {
    finishRoutine(state);
    return;
  }
  // Waiting on a routine that ended meanwhile (it ran to completion inside this resume).
  if (state->wait == WaitKind::Routine && (!state->awaited || state->awaited->done)) {
    state->awaited.reset();
    runRoutine(state);
  } else if (state->wait == WaitKind::Routine) {
    state->awaited->waiters.push_back(state);
  }
}

void Runtime::finishRoutine(const std::shared_ptr<RoutineState>& state) {
  if (state->done) return;
  state->done = true;
  if (state->error) {
    try {
      std::rethrow_exception(state->error);
    } catch (const std::exception& e) {
      log::error("routine '" + state->name + "' of " + describeOwner(state->owner) + " stopped: " + e.what());
    } catch (...) {
      log::error("routine '" + state->name + "' of " + describeOwner(state->owner) + " stopped");
    }
  }
  if (state->handle) {
    state->handle.destroy();
    state->handle = {};
  }
  if (state->nested && !state->nested->done) stopRoutine(state->nested);
  state->nested.reset();
  auto waiters = std::move(state->waiters);
  for (auto& w : waiters) {
    auto waiter = w.lock();
    if (waiter && !waiter->done && waiter->wait == WaitKind::Routine && waiter->awaited == state) {
      waiter->awaited.reset();
      runRoutine(waiter);
    }
  }
}

void Runtime::stopRoutine(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->done) return;
  if (state->running) {
    state->stopRequested = true;  // finished once its current resume returns
    return;
  }
  finishRoutine(state);
}

void Runtime::stopRoutines(Component& owner, const std::string* name) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (s->owner == &owner && !s->done && (!name || s->name == *name)) stopRoutine(s);
  }
}

void Runtime::resumeRoutines(WaitKind phase) {
  const std::uint64_t pass = nextWaitSerial();
  const Clock& c = clock_;
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->done || s->running || s->serial >= pass) continue;
    bool ready = false;
    if (phase == WaitKind::PhysicsStep) {
      ready = s->wait == WaitKind::PhysicsStep && c.fixedStepCount > s->step;
    } else if (phase == WaitKind::EndOfFrame) {
      ready = s->wait == WaitKind::EndOfFrame;
    } else if (c.frameCount > s->frame) {
      switch (s->wait) {
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::GameSeconds: ready = c.time + kTimeEpsilon >= s->until; break;
        case WaitKind::RealSeconds: ready = c.realtimeSinceStartup + kTimeEpsilon >= s->until; break;
        case WaitKind::Condition: ready = s->condition() != s->conditionWhile; break;
        default: break;
      }
    }
    if (ready) runRoutine(s);
  }
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

// --- delayed calls ------------------------------------------------------------------------------

void Runtime::invoke(Component& owner, const std::string& method, float delay, float repeat) {
  if (!owner.type().method(method)) {
    log::warning("cannot invoke '" + method + "': no such method on " + describeOwner(&owner));
    return;
  }
  invocations_.push_back({Ref<Component>(&owner), method, clock_.time + std::max(0.0f, delay), repeat, ++invokeSerial_});
}

void Runtime::cancelInvoke(Component& owner, const std::string* method) {
  for (auto& inv : invocations_) {
    if (inv.owner.get() == &owner && (!method || inv.method == *method)) inv.owner.reset();
  }
}

bool Runtime::isInvoking(const Component& owner, const std::string& method) const {
  return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
    return inv.owner.get() == &owner && inv.method == method;
  });
}

void Runtime::runInvocations() {
  const std::uint64_t pass = ++invokeSerial_;
  for (size_t i = 0; i < invocations_.size(); ++i) {
    if (invocations_[i].serial >= pass || clock_.time + kTimeEpsilon < invocations_[i].at) continue;
    Component* target = invocations_[i].owner.get();
    if (!target) continue;
    const std::string method = invocations_[i].method;
    if (invocations_[i].repeat > 0.0f) invocations_[i].at += invocations_[i].repeat;
    else invocations_[i].owner.reset();
    callMethod(*target, method);
  }
  std::erase_if(invocations_, [](const Invocation& inv) { return !inv.owner; });
}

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
  TraceEvent("scene_loaded").str("name", s.name()).integer("index", s.buildIndex()).str(
      "mode", mode == LoadSceneMode::Single ? "single" : "additive");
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

// --- facades ------------------------------------------------------------------------------------

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {
  static std::uint64_t next = 1;
  handle_ = next++;
}
Scene::~Scene() = default;

namespace SceneManager {
void loadScene(int buildIndex, LoadSceneMode mode) { Runtime::current().requestLoad(buildIndex, mode); }
void loadScene(const std::string& name, LoadSceneMode mode) {
  Runtime& rt = Runtime::current();
  const int index = rt.buildIndexOf(name);
  if (index < 0) {
    log::error("cannot load scene '" + name + "': it is not in the build list");
    return;
  }
  rt.requestLoad(index, mode);
}
std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  Runtime::current().requestLoad(buildIndex, mode, op);
  return op;
}
std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, LoadSceneMode mode) {
  Runtime& rt = Runtime::current();
  auto op = std::make_shared<AsyncOperation>();
  const int index = rt.buildIndexOf(name);
  if (index < 0) log::error("cannot load scene '" + name + "': it is not in the build list");
  rt.requestLoad(index, mode, op);
  return op;
}
Scene* activeScene() { return Runtime::current().activeScene(); }
int sceneCount() { return static_cast<int>(Runtime::current().scenes().size()); }
int sceneCountInBuildSettings() { return static_cast<int>(Runtime::current().buildList().size()); }
bool canLoad(const std::string& nameOrPath) { return Runtime::current().buildIndexOf(nameOrPath) >= 0; }
bool canLoad(int buildIndex) { return buildIndex >= 0 && buildIndex < sceneCountInBuildSettings(); }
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
  g.transform().setPositionAndRotation(position, rotation);
  return g;
}

void destroy(GameObject& object, float delay) { Runtime::current().destroy(object, delay); }
void destroy(Component& component, float delay) { Runtime::current().destroy(component, delay); }

GameObject& createGameObject(const std::string& name, Transform* parent) {
  return Runtime::current().adopt(std::make_unique<GameObject>(name), nullptr, parent);
}

GameObject* findGameObject(const std::string& nameOrPath) {
  const size_t slash = nameOrPath.find('/');
  const std::string first = slash == std::string::npos ? nameOrPath : nameOrPath.substr(0, slash);
  GameObject* found = nullptr;
  Runtime::current().forEachObject(
      [&](GameObject& g) {
        if (found) return false;
        if (g.name() != first) return true;
        if (slash == std::string::npos) {
          found = &g;
        } else if (Transform* t = g.transform().find(nameOrPath.substr(slash + 1))) {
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
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float unscaledDeltaTime() { return Runtime::current().clock().unscaledDeltaTime; }
float fixedDeltaTime() { return Runtime::current().clock().fixedDeltaTime; }
double time() {
  const Clock& c = Runtime::current().clock();
  return c.inFixedStep ? c.fixedTime : c.time;
}
double unscaledTime() {
  Runtime* rt = Runtime::currentOrNull();
  return rt ? rt->clock().unscaledTime : 0.0;
}
double realtimeSinceStartup() { return Runtime::current().clock().realtimeSinceStartup; }
double fixedTime() { return Runtime::current().clock().fixedTime; }
float timeScale() { return Runtime::current().clock().timeScale; }
void setTimeScale(float scale) { Runtime::current().clock().timeScale = std::max(0.0f, scale); }
std::uint64_t frameCount() {
  Runtime* rt = Runtime::currentOrNull();
  return rt ? rt->clock().frameCount : 0;
}
}  // namespace Time

}  // namespace engine
