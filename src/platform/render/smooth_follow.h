#pragma once
// SmoothFollow: trails a target at a set distance behind it and a set height above it, easing
// its height and its turn about the vertical, and looks at the target. Disable it to stop.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"

namespace engine {

class SmoothFollow : public Component {
 public:
  Ref<GameObject> target;
  float distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;    // per second
  float rotationDamping = 3.0f;  // per second

  void LateUpdate() override;
  static void Register(TypeBuilder<SmoothFollow>& t);
};

}  // namespace engine
