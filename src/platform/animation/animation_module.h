#pragma once
// AnimationModule: samples every enabled state machine and clip player once per frame, after
// Update and before LateUpdate, in scene order, so that the pose is final before late updates
// and the next physics step read it. It also caches clips per asset path.
#include <map>
#include <memory>
#include <string>

#include "platform/animation/animation_driver.h"
#include "platform/animation/driver_list.h"
#include "platform/core/runtime.h"

namespace engine {

class AnimationClip;

class AnimationModule final : public Module {
 public:
  void animate() override;

  std::shared_ptr<const AnimationClip> cachedClip(const std::string& path) const;
  void cacheClip(const std::string& path, std::shared_ptr<const AnimationClip> clip);

  DriverList<AnimationDriver>& drivers() { return drivers_; }

 private:
  DriverList<AnimationDriver> drivers_;
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
