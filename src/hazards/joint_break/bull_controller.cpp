/*
 * Starts the bull's tween and its "Run" animation one second after the first joint break. BullIdle
 * is a separate registered method that sends the "Idle" trigger to the same animator, and it does
 * not check whether a charge has begun.
 */
#include "hazards/joint_break/bull_controller.h"

#include "platform/animation/animator.h"

void BullController::OnJointBreak(float) {
  // One charge: a second joint giving does not start it again.
  if (fired_) return;
  fired_ = true;
  startRoutine(Charge(), "Charge");
}

engine::Routine BullController::Charge() {
  co_await engine::WaitForSeconds(kChargeWait);
  // Tested after the wait, so what counts is whether the bull is there when the charge begins, not
  // when the joint broke.
  if (!bull) co_return;
  bull->play();
  if (auto* a = bull->gameObject().getComponent<engine::Animator>()) a->play("Run");
}

void BullController::BullIdle() {
  if (!bull) return;
  if (auto* a = bull->gameObject().getComponent<engine::Animator>()) a->setTrigger("Idle");
}

void BullController::Register(engine::TypeBuilder<BullController>& t) {
  using C = BullController;
  t.field("bull", &C::bull, "the bull's charge tween; its object carries the bull's state machine");
  t.method("BullIdle", &C::BullIdle);
  t.routine("Charge", &C::Charge);
}

ENGINE_COMPONENT(BullController)
