/*
 * Starts a one-shot delay on the first joint break and activates the lasers object when it ends.
 */
#include "hazards/joint_break/thief_controller.h"

void ThiefController::OnJointBreak(float) {
  // Later breaks are dropped, so they neither restart nor double the delay.
  if (fired_) return;
  fired_ = true;
  startRoutine(LasersOn(), "LasersOn");
}

engine::Routine ThiefController::LasersOn() {
  co_await engine::WaitForSeconds(kLaserWait);
  if (lasers) lasers->setActive(true);
}

void ThiefController::Register(engine::TypeBuilder<ThiefController>& t) {
  using C = ThiefController;
  t.field("lasers", &C::lasers, "the lasers, on 0.5 s after the rope snaps");
  t.routine("LasersOn", &C::LasersOn);
}

ENGINE_COMPONENT(ThiefController)
