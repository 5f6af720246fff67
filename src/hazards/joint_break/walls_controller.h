#pragma once
// WallsController: two walls held apart by joints, the doll between them. When either joint
// gives both walls slam together (their tweens) and both joints go.
#include "platform/engine.h"
#include "platform/physics/fixed_joint.h"
#include "platform/tween/tween.h"

class WallsController : public engine::Component {
 public:
  engine::Ref<engine::FixedJoint> wallRight;
  engine::Ref<engine::FixedJoint> wallLeft;
  engine::Ref<engine::Tween> breakRightWall;
  engine::Ref<engine::Tween> breakLeftWall;
  engine::Ref<engine::GameObject> hand;

  void OnJointBreak(float breakForce) override;
  engine::Routine WallsBreak();
  static void Register(engine::TypeBuilder<WallsController>& t);

 private:
  bool fired_ = false;
};
