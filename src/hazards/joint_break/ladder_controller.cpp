/*
 * Splits the ladder's fall into two stages after the first joint break. Tumble activates the break
 * volume at once, then, after its wait, changes the puppet's pinning and frees the surrounding
 * bodies.
 */
#include "hazards/joint_break/ladder_controller.h"

#include "hazards/joint_break/joint_break.h"

void LadderController::OnJointBreak(float) {
  // One tumble: a second joint giving does not start it again.
  if (fired_) return;
  fired_ = true;
  startRoutine(Tumble(), "Tumble");
}

engine::Routine LadderController::Tumble() {
  if (trigger) trigger->setActive(true);
  // Until this wait ends the bodies stay frozen and the puppet keeps its earlier pin values.
  co_await engine::WaitForSeconds(kTumbleWait);
  if (puppetMaster) {
    puppetMaster->pinPow = kPinPower;
    puppetMaster->pinDistanceFalloff = kPinDistanceFalloff;
  }
  // This stands outside the puppet test, so the bodies are let go even when no puppetMaster is
  // assigned.
  hazards::setKinematic(envObjects, false);
}

void LadderController::Register(engine::TypeBuilder<LadderController>& t) {
  using C = LadderController;
  t.field("envObjects", &C::envObjects, "frozen bodies let fall 0.5 s after the snap");
  t.field("puppetMaster", &C::puppetMaster, "the character's puppet, whose pinning slackens 0.5 s after the snap");
  t.field("trigger", &C::trigger, "the break volume switched on at the snap");
  t.routine("Tumble", &C::Tumble);
}

ENGINE_COMPONENT(LadderController)
