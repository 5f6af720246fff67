#pragma once
// CribHandleController: the crib's handle. When its joint gives the baby jumps
// ("BabyWrestlingJump").
#include "platform/animation/animator.h"
#include "platform/engine.h"

class CribHandleController : public engine::Component {
 public:
  engine::Ref<engine::Animator> baby;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<CribHandleController>& t);
};
