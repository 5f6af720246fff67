#pragma once
// CustomYMotionLimits: holds a body to this object's x and z, within a band of heights.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class CustomYMotionLimits : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  float lowerYLimit = -5.0f;
  float upperYLimit = 5.0f;

  void FixedUpdate() override;
  static void Register(engine::TypeBuilder<CustomYMotionLimits>& t);
};
