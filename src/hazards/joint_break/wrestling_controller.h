#pragma once
// WrestlingController: the wrestling ring. When the rope's joint gives the wrestler jumps
// ("PlayerWrestlingJump") and the rope's own body and box go.
#include "platform/animation/animator.h"
#include "platform/engine.h"

class WrestlingController : public engine::Component {
 public:
  engine::Ref<engine::Animator> player;
  engine::Ref<engine::GameObject> hand;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<WrestlingController>& t);
};
