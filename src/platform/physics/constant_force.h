#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace engine {

// Pushes the object's rigid body every physics step: force and torque in world space, the
// relative ones in the body's own space.
class ConstantForce : public Component {
 public:
  Vector3 force{0.0f};
  Vector3 relativeForce{0.0f};
  Vector3 torque{0.0f};
  Vector3 relativeTorque{0.0f};

  void FixedUpdate() override;
  static void Register(TypeBuilder<ConstantForce>& t);
};

}  // namespace engine
