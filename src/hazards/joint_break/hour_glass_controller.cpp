/*
 * Works in up to three steps. A joint break enables the animator and the sand, BreakRagdoll
 * activates the break volume, and AnimationEnd turns the sand off. No flag links the steps, so
 * their order rests with whoever calls the two registered methods.
 */
#include "hazards/joint_break/hour_glass_controller.h"

void HourGlassController::OnJointBreak(float) {
  if (hourGlass) hourGlass->setEnabled(true);
  if (sandParticles) sandParticles->setActive(true);
}

void HourGlassController::BreakRagdoll() {
  if (trigger) trigger->setActive(true);
}

void HourGlassController::AnimationEnd() {
  // Only the sand is switched off; the animator stays enabled and the break volume keeps its
  // state.
  if (sandParticles) sandParticles->setActive(false);
}

void HourGlassController::Register(engine::TypeBuilder<HourGlassController>& t) {
  using C = HourGlassController;
  t.field("hourGlass", &C::hourGlass, "the hourglass's state machine, enabled when the joint gives");
  t.field("sandParticles", &C::sandParticles, "the running sand, on from the snap until AnimationEnd");
  t.field("trigger", &C::trigger, "the break volume, on at BreakRagdoll");
  t.method("BreakRagdoll", &C::BreakRagdoll);
  t.method("AnimationEnd", &C::AnimationEnd);
}

ENGINE_COMPONENT(HourGlassController)
