/*
 * Handles two independent events: the joint break plays the yacht tween and hides the hand, and a
 * collision with a "breaker" object makes boatParts non-kinematic.
 */
#include "hazards/joint_break/yacht_controller.h"

#include "hazards/joint_break/joint_break.h"

void YachtController::OnJointBreak(float) {
  if (yacht) yacht->play();
  hazards::hideHand(hand.get());
}

void YachtController::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("breaker")) return;
  // Needs no one-shot guard: a later hit sets the same flag on the same bodies.
  hazards::setKinematic(boatParts, false);
}

void YachtController::Register(engine::TypeBuilder<YachtController>& t) {
  using C = YachtController;
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
  t.field("yacht", &C::yacht, "the yacht's sailing tween, played when the line snaps");
  t.field("boatParts", &C::boatParts, "frozen parts of the boat knocked loose by a hit on a \"breaker\"");
}

ENGINE_COMPONENT(YachtController)
