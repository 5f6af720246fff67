#pragma once
// AnimationDriver: the base of the components the animation module advances each frame (state
// machines and clip players). Apart from the module, so that their headers need no runtime.
#include "platform/core/component.h"

namespace engine {

// A component the animation module advances each frame.
class AnimationDriver : public Component {
 public:
  // Advances by `dt` seconds of game time: samples the pose, fires events, runs IK.
  virtual void advance(float dt) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
