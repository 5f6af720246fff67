#pragma once
// BearTrapController: a bear trap hanging on a rope. When the rope snaps the trap drops, freed
// of its parent and made too heavy to push about; its own trigger snaps it shut on the first
// "breaker" that enters, and a moment later the trap itself is a breaker.
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"

class BearTrapController : public engine::Component {
 public:
  bool isOnce = false;
  engine::Ref<engine::GameObject> bearTrap;
  engine::Ref<engine::Animation> trap;

  static constexpr float kDroppedMass = 100000.0f;
  static constexpr float kJawsWait = 0.1f;

  void OnJointBreak(float breakForce) override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine SnapShut();
  static void Register(engine::TypeBuilder<BearTrapController>& t);
};
