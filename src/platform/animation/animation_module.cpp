#include "platform/animation/animation_module.h"

#include "platform/animation/animation_clip.h"
#include "platform/core/scene_loader.h"
#include "platform/core/time.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered = registerModule(
    {"animation", 100, [](Runtime&) { return std::unique_ptr<Module>(std::make_unique<AnimationModule>()); }});

// A clip player on an object that a level wakes in play reads its clip ahead in Awake and plays
// it in Start, so that frame would start a thread and wait for it: the scene loader names the
// clips of every player in a scene's file, asleep ones included, before it builds the objects.
[[maybe_unused]] const bool clipsReadAhead = (registerClipPreloader(&AnimationClip::preload), true);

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
