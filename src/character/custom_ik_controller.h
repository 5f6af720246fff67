#pragma once
// CustomIKController: turns a handle so that it faces its target the way the hint does (or
// looks straight at the target without a hint), leaving it where it is.
#include "platform/engine.h"

class CustomIKController : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> ikHandle;
  engine::Ref<engine::Transform> hintTransform;  // optional
  float weight = 1.0f;

  void Update() override;
  // Where the handle should be.
  engine::Vector3 CalculateIKPosition();
  static void Register(engine::TypeBuilder<CustomIKController>& t);

 private:
  // The handle's rotation before the hint's turn, so that the turn is taken from it afresh each
  // frame instead of piling up.
  engine::Ref<engine::Transform> restOf_;
  engine::Quaternion rest_{1.0f, 0.0f, 0.0f, 0.0f};
};
