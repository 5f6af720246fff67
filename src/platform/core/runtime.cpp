/*
 * Drives an engine instance from construction to teardown: it advances the clock, runs the phases
 * of each frame, and takes components from Awake to OnDestroy. Objects enter through adopt, which
 * links them into a scene before waking them; Start is queued and runs ahead of the next hooks.
 * destroy only marks and queues, and the deletion happens near the end of the frame, so component
 * pointers stay usable during the hooks. Hook lists are cached as raw pointers, so code that adds,
 * moves or removes objects or components must call structureChanged.
 */
#include "platform/core/runtime.h"

#include <algorithm>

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
// Top of a chain linked through `previous_`. The destructor restores the previous one, so nested
// runtimes must end in reverse order of their creation.
Runtime* currentRuntime = nullptr;

// A function-local static is built on first use, so modules can register from static initialisers
// in whatever order those run.
std::vector<ModuleFactory>& moduleFactories() {
  static std::vector<ModuleFactory> f;
  return f;
}

void traceHook(const char* hook, const Component& c) {
  // An object's Transform is left out of the trace.
  if (trace::active() && &c != &c.gameObject().transform()) {
    TraceEvent("lifecycle").str("hook", hook).str("component", c.type().name).str("object", c.gameObject().name());
  }
}

}  // namespace

bool registerModule(ModuleFactory factory) {
  moduleFactories().push_back(std::move(factory));
  return true;
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), input_(std::make_unique<InputState>()) {
  if (options_.assetDir.empty()) options_.assetDir = SEAMS_ASSET_DIR;
  previous_ = currentRuntime;
  // Set before the modules are created, so that their factories can already use
  // Runtime::current().
  currentRuntime = this;
  if (options_.seeded) Random::seed(options_.seed);
  // Kept apart from `scenes_`, so a single-mode load, which unloads everything in that list, does
  // not touch it.
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", "", -1);
  persistent_->loaded_ = true;
  // Gives adopt an active scene to fall back on before a scene file has been loaded.
  auto untitled = std::make_unique<Scene>("Untitled", "", -1);
  untitled->loaded_ = true;
  activeScene_ = untitled.get();
  scenes_.push_back(std::move(untitled));

  auto factories = moduleFactories();
  // Stable, so modules of equal order keep their registration order.
  std::stable_sort(factories.begin(), factories.end(),
                   [](const ModuleFactory& a, const ModuleFactory& b) { return a.order < b.order; });
  for (const auto& f : factories) modules_.push_back(f.create(*this));
  // Until now module<T>() searches without caching. Otherwise a lookup made by an early module
  // could store "none" for one that is created later.
  modulesReady_ = true;
}

// Called once for each type that module<T>() is used with. The numbers are shared by all runtimes,
// while each runtime fills its own slots.
std::size_t Runtime::moduleSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1);
}

// Scenes go first, while the modules still exist, because unloading notifies the modules and runs
// OnDisable and OnDestroy. The current runtime is switched back last, so code run during teardown
// still finds this one.
Runtime::~Runtime() {
  for (auto& s : scenes_) unloadScene(*s);
  unloadScene(*persistent_);
  scenes_.clear();
  persistent_.reset();
  prefabs_.clear();
  // Frames are destroyed directly, not through finishRoutine, so no waiting routine is resumed
  // during teardown.
  for (auto& r : routines_) {
    if (r->handle) r->handle.destroy();
  }
  routines_.clear();
  // Turns off the cached module pointers before the modules they point to are destroyed.
  modulesReady_ = false;
  modules_.clear();
  currentRuntime = previous_;
}

Runtime& Runtime::current() {
  if (!currentRuntime) throw std::logic_error("no engine runtime is running");
  return *currentRuntime;
}
Runtime* Runtime::currentOrNull() { return currentRuntime; }

// With the directory "assets", "scenes/build.json" becomes "assets/scenes/build.json"; a path
// starting with '/' is used as it is.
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
  // Clamped before scaling: a 0.5 s stall with a maximum of 0.1 and a time scale of 2 advances
  // game time by 0.2 s, while the unscaled clocks take the full 0.5.
  c.deltaTime = std::min(static_cast<float>(realDelta), c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;

  if (inputFeeder_) inputFeeder_(*input_, c.unscaledTime);
  input_->beginFrame();
  for (auto& m : modules_) m->beginFrame();

  fixedSteps();
  for (auto& m : modules_) m->pointerEvents();
  // Components enabled since the last call get Start here, ahead of their first Update.
  runStarts();
  callHook(kHookUpdate);
  resumeRoutines(WaitKind::NextFrame);
  runInvocations();
  for (auto& m : modules_) m->animate();
  callHook(kHookLateUpdate);
  callHook(kHookOnGUI);
  for (auto& m : modules_) m->render();
  resumeRoutines(WaitKind::EndOfFrame);
  // Destruction comes before loads, so objects destroyed in this frame are gone when a new scene
  // wakes up.
  processDestroys();
  processLoads();
  for (auto& m : modules_) m->endFrame();
  inFrame_ = false;
}

// Turns variable frame times into whole steps and carries the rest over. With 0.02 s steps at 60
// frames per second the first frame runs none and the next five run one each, which uses up the
// 0.1 s exactly. The scaled delta is used, so a time scale of 0 stops physics.
void Runtime::fixedSteps() {
  Clock& c = clock_;
  fixedAccumulator_ += c.deltaTime;
  // A small tolerance keeps 0.02 s steps from drifting a frame late through rounding.
  while (fixedAccumulator_ + 1e-7 >= c.fixedDeltaTime) {
    fixedAccumulator_ -= c.fixedDeltaTime;
    // Repeated for each step, so a component enabled during one step is started before the next
    // FixedUpdate.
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
        // Walked by index because a handler may add components to the object.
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
  // Caches start at version 0 and the structure at 1, so the first use builds the list. Inactive
  // objects are included because activation alone need not change the version; callHook filters
  // them.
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
  // Hooks may change the hierarchy, but the list is rebuilt only by the next hookList call, so
  // newcomers wait for a later phase. The raw pointers require that components are not deleted
  // during this loop.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* comp = list[i];
    // Checked right before each call, so a component disabled by an earlier one in the same pass
    // is skipped.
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
  // Awake runs once, even for a component that is itself disabled. The flag is set first so that a
  // nested activation from inside Awake does not repeat it.
  if (!c.awoken_) {
    c.awoken_ = true;
    traceHook("Awake", c);
    c.Awake();
  }
  // Evaluated after Awake, which may have disabled the component or deactivated its object.
  if (c.enabled_ && !c.enabledCalled_ && c.owner_->activeInHierarchy()) {
    c.enabledCalled_ = true;
    traceHook("OnEnable", c);
    c.OnEnable();
    queueStart(c);
  }
}

// Routines stop even if OnEnable never ran. OnDisable is called only to match an earlier OnEnable.
void Runtime::deactivate(Component& c) {
  stopRoutines(c, nullptr);
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    traceHook("OnDisable", c);
    c.OnDisable();
  }
}

// The flag keeps a component that is toggled several times before runStarts from being queued
// twice.
void Runtime::queueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(Ref<Component>(&c));
}

void Runtime::runStarts() {
  // A Start may enable further components; they land in the fresh queue and are started in this
  // same call. Swapping keeps the batch being walked from changing.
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
  // The parent's scene overrides the one passed in, so a tree never spans two scenes.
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
  // Comes last: waking the components needs the scene, the parent and the new structure version in
  // place.
  g.refreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
  return g;
}

// The copy is renamed before adopt wakes it, so its Awake already sees "Enemy(Clone)" for an
// original called "Enemy".
GameObject& Runtime::instantiate(const GameObject& original, Transform* parent) {
  std::unique_ptr<GameObject> copy = cloneObjectTree(original);
  copy->setName(original.name() + "(Clone)");
  return adopt(std::move(copy), nullptr, parent);
}

void Runtime::dontDestroyOnLoad(GameObject& object) {
  // Only roots are listed in a scene, so passing a child moves its whole tree.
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
  // A delayed target is not marked yet: it counts as alive until processDestroys finds it due in
  // game time and calls this again without a delay.
  if (delay > 0.0f) {
    delayedDestroys_.push_back({Ref<Object>(&object), clock_.time + delay});
    return;
  }
  // Makes repeated calls harmless, as an object is queued only once.
  if (object.isBeingDestroyed()) return;
  object.markDestroying();
  destroyQueue_.push_back(Ref<Object>(&object));
}

void Runtime::processDestroys() {
  // Targets that are due move into the queue below and are deleted in this same call.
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
      // The reference is empty if an earlier entry already deleted the object, as when a parent
      // and its child were both queued.
      if (Object* o = ref.get()) destroyNow(*o);
    }
  }
}

// Two passes, so OnDisable has run on the whole tree before the first OnDestroy. The objects stay
// allocated here; the caller releases them.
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
      // A component that never woke gets no OnDestroy either.
      if (c.awoken_) {
        traceHook("OnDestroy", c);
        c.OnDestroy();
      }
    }
    g.activeInHierarchy_ = false;
  });
}

void Runtime::destroyNow(Object& object) {
  // Cached hook lists may hold pointers to what is deleted below; the new version makes them
  // rebuild before they are next used.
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
  // Searched only after OnDestroy, which may have changed the list. Erasing the entry frees the
  // component, so `c` must not be used afterwards.
  auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
}

}  // namespace engine
