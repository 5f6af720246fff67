/*
 * Reacts to two separate calls: the joint break freezes this object's body, hides the hand,
 * activates securityMan and plays doorOpen, while Shoot activates the two particle objects.
 */
#include "hazards/joint_break/taser_controller.h"

#include "hazards/joint_break/joint_break.h"

void TaserController::OnJointBreak(float) {
  // Gravity does not move a kinematic body, so the object stays up although its joint is gone.
  if (auto* rb = getComponent<engine::Rigidbody>()) rb->setIsKinematic(true);
  hazards::hideHand(hand.get());
  if (securityMan) securityMan->setActive(true);
  if (doorOpen) doorOpen->play();
}

// Keeps no state: a repeated call just sets the same objects active again.
void TaserController::Shoot() {
  if (shootParticles) shootParticles->setActive(true);
  if (electricParticles) electricParticles->setActive(true);
}

void TaserController::Register(engine::TypeBuilder<TaserController>& t) {
  using C = TaserController;
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
  t.field("doorOpen", &C::doorOpen, "tween of the door opening for the guard");
  t.field("securityMan", &C::securityMan, "the guard, switched on when the cord snaps");
  t.field("shootParticles", &C::shootParticles, "the taser's shot, on at Shoot");
  t.field("electricParticles", &C::electricParticles, "the current's sparks, on at Shoot");
  t.method("Shoot", &C::Shoot);
}

ENGINE_COMPONENT(TaserController)
