#pragma once
// ResetGameObject: every 6 seconds of game time puts its prop back at a fixed world pose,
// wherever physics took it. The pose is the prop's own start pose when useStartPose is set.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class ResetGameObject : public engine::Component {
 public:
  engine::Vector3 initialPosition{0.0f};
  engine::Quaternion initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Rigidbody> rb;
  bool useStartPose = false;

  static constexpr float kInterval = 6.0f;

  void Start() override;
  engine::Routine ResetPeriodically();
  void ResetToInitialPosition();
  static void Register(engine::TypeBuilder<ResetGameObject>& t);
};
