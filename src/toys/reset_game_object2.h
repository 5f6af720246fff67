#pragma once
// resetGameObject2: drives its prop along its own moveDirection at moveSpeed and every 10
// seconds of game time puts it back at a fixed world pose (its own start pose when
// useStartPose is set), so a vehicle keeps coming round.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class resetGameObject2 : public engine::Component {
 public:
  engine::Vector3 initialPosition{0.0f};
  engine::Quaternion initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Rigidbody> rb;
  engine::Vector3 moveDirection{0.0f, 0.0f, 1.0f};
  float moveSpeed = 5.0f;
  bool useStartPose = false;

  static constexpr float kInterval = 10.0f;

  void Start() override;
  void Update() override;
  engine::Routine ResetPeriodically();
  void ResetToInitialPosition();
  void MoveObject();
  static void Register(engine::TypeBuilder<resetGameObject2>& t);
};
