/*
 * Links two events: the joint break activates the trigger object and tags the listed objects
 * "ragdoll", and a collider with that tag entering this object starts Sink. Sink makes the
 * object's own collider solid and deactivates the object after kSinkWait.
 */
#include "hazards/joint_break/resque_swamp_controller.h"

void ResqueSwampController::OnJointBreak(float) {
  if (trigger) trigger->setActive(true);
  for (const auto& o : playerOne) {
    if (o) o->setTag("ragdoll");
  }
}

void ResqueSwampController::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("ragdoll") || isOnce) return;
  startRoutine(Sink(), "Sink");
}

engine::Routine ResqueSwampController::Sink() {
  // Set ahead of the wait, so further body parts entering within the 0.1 s start no second Sink.
  isOnce = true;
  if (auto* own = getComponent<engine::Collider>()) own->setIsTrigger(false);
  co_await engine::WaitForSeconds(kSinkWait);
  gameObject().setActive(false);
}

void ResqueSwampController::Register(engine::TypeBuilder<ResqueSwampController>& t) {
  using C = ResqueSwampController;
  t.field("isOnce", &C::isOnce, "one-shot guard of the landing");
  t.field("playerOne", &C::playerOne, "objects tagged \"ragdoll\" when the branch snaps");
  t.field("trigger", &C::trigger, "the break volume switched on when the branch snaps");
  t.routine("Sink", &C::Sink);
}

ENGINE_COMPONENT(ResqueSwampController)
