#pragma once
// TweenModule: advances every playing tween once per frame, after the animation pass, in scene
// order. Real-time tweens take the unscaled frame time, so they run while the game is paused.
#include "platform/animation/driver_list.h"
#include "platform/core/runtime.h"

namespace engine {

class Tween;

class TweenModule final : public Module {
 public:
  void animate() override;
  DriverList<Tween>& tweens() { return tweens_; }

 private:
  DriverList<Tween> tweens_;
};

}  // namespace engine
