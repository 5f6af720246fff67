/*
 * Runs one timed leap on the first joint break. Bite starts the animation, hides the hint and lets
 * the mover carry the crocodile; after 0.7 s it hands over to physics by enabling the collider and
 * gravity and stopping the mover. Unassigned references and absent components skip their own steps
 * only.
 */
#include "hazards/joint_break/crocodile_controller.h"

#include "hazards/joint_break/joint_break.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "toys/move_to_target_generic.h"

void CrocodileController::OnJointBreak(float) {
  // One leap: a second joint giving does not start it again.
  if (fired_) return;
  fired_ = true;
  startRoutine(Bite(), "Bite");
}

engine::Routine CrocodileController::Bite() {
  if (crocodileParent) {
    if (auto* a = crocodileParent->getComponent<engine::Animator>()) a->play("BiteHigh");
  }
  hazards::hideHand(hand.get());
  if (movetoTargetGeneric) movetoTargetGeneric->setEnabled(true);
  // The leap ends by time alone: nothing here asks whether the mover has reached its target.
  co_await engine::WaitForSeconds(kLeapTime);
  // The reference is tested afresh, as 0.7 s of play have passed since the first test.
  if (crocodileParent) {
    if (auto* box = crocodileParent->getComponent<engine::BoxCollider>()) box->setEnabled(true);
    if (auto* rb = crocodileParent->getComponent<engine::Rigidbody>()) rb->setUseGravity(true);
  }
  if (movetoTargetGeneric) movetoTargetGeneric->setEnabled(false);
}

void CrocodileController::Register(engine::TypeBuilder<CrocodileController>& t) {
  using C = CrocodileController;
  t.field("crocodileParent", &C::crocodileParent, "the crocodile: its state machine, box collider and rigid body");
  t.field("movetoTargetGeneric", &C::movetoTargetGeneric, "the mover that carries the leap, enabled for 0.7 s");
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
  t.routine("Bite", &C::Bite);
}

ENGINE_COMPONENT(CrocodileController)
