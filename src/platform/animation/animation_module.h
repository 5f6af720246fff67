#pragma once
// AnimationModule: samples every enabled state machine and clip player once per frame, after
// Update and before LateUpdate, in scene order, so that the pose is final before late updates
// and the next physics step read it. It also caches clips per asset path.
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_driver.h"
#include "platform/animation/driver_list.h"
#include "platform/core/runtime.h"

namespace engine {

class AnimationClip;

class AnimationModule final : public Module {
 public:
  void animate() override;

  // The clip cached for `path`; one still being read ahead is waited for. Null: not cached, or
  // the read ahead failed (the caller loads it again and reports the error itself).
  std::shared_ptr<const AnimationClip> cachedClip(const std::string& path);
  void cacheClip(const std::string& path, std::shared_ptr<const AnimationClip> clip);
  bool knowsClip(const std::string& path) const { return clips_.contains(path) || reading_.contains(path); }
  // A clip being read and parsed on another thread, to be cached when first asked for.
  void readingClip(const std::string& path, std::future<std::shared_ptr<const AnimationClip>> clip);

  DriverList<AnimationDriver>& drivers() { return drivers_; }

 private:
  DriverList<AnimationDriver> drivers_;
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
  std::map<std::string, std::future<std::shared_ptr<const AnimationClip>>> reading_;
};

}  // namespace engine
