#include "platform/animation/animation_module.h"

#include <algorithm>

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered = registerModule(
    {"animation", 100, [](Runtime&) { return std::unique_ptr<Module>(std::make_unique<AnimationModule>()); }});

AnimationModule* animationModule() {
  Runtime* rt = Runtime::currentOrNull();
  return rt ? rt->module<AnimationModule>() : nullptr;
}
}  // namespace

void AnimationDriver::OnEnable() {
  if (auto* m = animationModule()) m->drivers().add(*this);
}

void AnimationDriver::OnDisable() {
  if (auto* m = animationModule()) m->drivers().remove(*this);
}

// A clip player on an object that a level wakes in play reads its clip ahead in Awake and plays
// it in Start, so that frame would start a thread and wait for it: the clips of the players of a
// newly loaded scene, asleep ones included, are read ahead as the scene comes in.
void AnimationModule::endFrame() {
  const Runtime& rt = Runtime::current();
  for (const auto& scene : rt.scenes()) {
    if (std::find(seen_.begin(), seen_.end(), scene.get()) != seen_.end()) continue;
    seen_.push_back(scene.get());
    for (const auto& root : scene->rootObjects()) {
      for (Animation* a : root->getComponentsInChildren<Animation>(true)) AnimationClip::preload(a->clip);
    }
  }
}

void AnimationModule::sceneUnloading(Scene& scene) { std::erase(seen_, &scene); }

void AnimationModule::animate() {
  const float dt = Time::deltaTime();
  drivers_.forEach([&](AnimationDriver& d) { d.advance(dt); });
}

std::shared_ptr<const AnimationClip> AnimationModule::cachedClip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto reading = reading_.find(path);
  if (reading == reading_.end()) return nullptr;
  std::future<std::shared_ptr<const AnimationClip>> clip = std::move(reading->second);
  reading_.erase(reading);
  try {
    return clips_[path] = clip.get();
  } catch (const std::exception&) {
    clips_.erase(path);
    return nullptr;
  }
}

void AnimationModule::readingClip(const std::string& path, std::future<std::shared_ptr<const AnimationClip>> clip) {
  reading_[path] = std::move(clip);
}

void AnimationModule::cacheClip(const std::string& path, std::shared_ptr<const AnimationClip> clip) {
  clips_[path] = std::move(clip);
}

}  // namespace engine
