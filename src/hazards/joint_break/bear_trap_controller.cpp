/*
 * Handles two separate events. A joint break detaches the trap and makes it heavy, while a
 * "breaker" entering the trigger plays the jaws' clip and then turns the trap into a breaker too.
 * Neither event waits for the other, so the jaws can also shut before the joint has given.
 */
#include "hazards/joint_break/bear_trap_controller.h"

#include "platform/physics/rigidbody.h"

void BearTrapController::OnJointBreak(float) {
  if (!bearTrap) return;
  bearTrap->transform().setParent(nullptr, true);
  if (auto* rb = bearTrap->getComponent<engine::Rigidbody>()) rb->setMass(kDroppedMass);
}

void BearTrapController::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("breaker") || isOnce) return;
  startRoutine(SnapShut(), "SnapShut");
}

engine::Routine BearTrapController::SnapShut() {
  isOnce = true;
  if (trap) trap->play();
  co_await engine::WaitForSeconds(kJawsWait);
  // The tag changes only after the 0.1 s wait, so the trap does not count as a breaker while the
  // jaws start to close.
  if (bearTrap) bearTrap->setTag("breaker");
}

void BearTrapController::Register(engine::TypeBuilder<BearTrapController>& t) {
  using C = BearTrapController;
  t.field("isOnce", &C::isOnce, "one-shot guard of the jaws");
  t.field("bearTrap", &C::bearTrap, "the trap's object with its rigid body, dropped when the rope snaps");
  t.field("trap", &C::trap, "clip player of the jaws snapping shut");
  t.routine("SnapShut", &C::SnapShut);
}

ENGINE_COMPONENT(BearTrapController)
