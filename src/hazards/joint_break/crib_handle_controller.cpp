/*
 * Plays "BabyWrestlingJump" on the baby's animator whenever a joint break is reported, provided a
 * baby is assigned.
 */
#include "hazards/joint_break/crib_handle_controller.h"

void CribHandleController::OnJointBreak(float) {
  if (baby) baby->play("BabyWrestlingJump");
}

void CribHandleController::Register(engine::TypeBuilder<CribHandleController>& t) {
  using C = CribHandleController;
  t.field("baby", &C::baby, "the baby's state machine; plays \"BabyWrestlingJump\" when the handle gives");
}

ENGINE_COMPONENT(CribHandleController)
