/*
 * Frees the rocks on a joint break and stops further trembling. The flag is static, so one
 * instance's break silences VibrateRocks in all of them.
 */
#include "hazards/joint_break/coal_mine_controller.h"

#include "hazards/joint_break/joint_break.h"

// A static flag outlives the objects, so without this reset an earlier break would keep later
// rocks still.
void CoalMineController::OnEnable() { isJointBreaked = false; }

void CoalMineController::OnJointBreak(float) {
  hazards::setKinematic(coalRocks, false);
  isJointBreaked = true;
}

void CoalMineController::VibrateRocks() {
  if (isJointBreaked) return;
  for (const auto& rock : coalRocks) {
    if (rock) hazards::playTweensOn(&rock->gameObject());
  }
}

void CoalMineController::Register(engine::TypeBuilder<CoalMineController>& t) {
  using C = CoalMineController;
  t.field("coalRocks", &C::coalRocks, "the frozen rocks, each with its trembling tween; they fall when the prop gives");
  t.method("VibrateRocks", &C::VibrateRocks);
}

ENGINE_COMPONENT(CoalMineController)
