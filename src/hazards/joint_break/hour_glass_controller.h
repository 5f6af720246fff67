#pragma once
// HourGlassController: the hourglass. When its joint gives its state machine starts and the sand
// runs; the clip calls BreakRagdoll (the break volume comes on) and AnimationEnd (the sand stops).
#include "platform/animation/animator.h"
#include "platform/engine.h"

class HourGlassController : public engine::Component {
 public:
  engine::Ref<engine::Animator> hourGlass;
  engine::Ref<engine::GameObject> sandParticles;
  engine::Ref<engine::GameObject> trigger;

  void OnJointBreak(float breakForce) override;
  void BreakRagdoll();
  void AnimationEnd();
  static void Register(engine::TypeBuilder<HourGlassController>& t);
};
