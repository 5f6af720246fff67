#pragma once
// Rotator: the effect spinner. On every physics step it adds `rotateVector` (degrees about x,
// y and z) to its object's local rotation.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace engine {

class Rotator : public Component {
 public:
  Vector3 rotateVector{0.0f, 1.0f, 0.0f};

  void FixedUpdate() override;
  static void Register(TypeBuilder<Rotator>& t);
};

}  // namespace engine
