/*
 * Runs a one-shot sequence from a tap. Awake gathers the breakable parts under puppetMaster; the
 * tap switches on the effects, stops the character's animator and starts one fade routine per
 * material plus one break routine. These run side by side without waiting for each other, so
 * breakAfterTime alone decides how far the blue has come when the parts break.
 */
#include "hazards/colour/ac_controller.h"

#include "hazards/colour/colour_hazard.h"

void ACController::Awake() { hazards::collectParts(puppetMaster.get(), headCollisionBreak, nullptr); }

void ACController::OnMouseDown() {
  if (isOnce) return;
  // Set before the routines start, so that another tap during the wait cannot start a second set
  // of fades and a second break.
  isOnce = true;
  if (ACWavesParticles) ACWavesParticles->setActive(true);
  if (freezParticles) freezParticles->setActive(true);
  if (display) display->setActive(true);
  if (greenButton) greenButton->play();
  if (remote) remote->play("remote");
  if (ragdollRenderer) {
    // The animator is looked up on the renderer's parent object. Without a parent, or without an
    // animator there, this step is skipped and the fades still start.
    if (engine::Transform* body = ragdollRenderer->transform().parent()) {
      if (auto* animator = body->gameObject().getComponent<engine::Animator>()) animator->setEnabled(false);
    }
    // Each routine gets its own start colour, read now, and a share in owning the material, which
    // therefore lives as long as its fade.
    for (const auto& m : ragdollRenderer->materials())
      startRoutine(IeChangeColor(m, m->color, blueColor), "IeChangeColor");
  }
  startRoutine(BreakRagdoll(), "BreakRagdoll");
}

engine::Routine ACController::IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                            engine::Color secondColor) {
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, hazards::kColourFadeStep);
}

void ACController::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                           const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

engine::Routine ACController::BreakRagdoll() {
  co_await engine::WaitForSeconds(breakAfterTime);
  if (freezParticles) freezParticles->setActive(false);
  hazards::breakParts(headCollisionBreak, {}, false, 0.0f);
}

void ACController::Register(engine::TypeBuilder<ACController>& t) {
  using C = ACController;
  t.field("freezParticles", &C::freezParticles, "frost particles activated at the tap, deactivated by the break");
  t.field("ACWavesParticles", &C::ACWavesParticles, "cold-air particles activated at the tap");
  t.field("display", &C::display, "the display objects activated at the tap");
  t.field("puppetMaster", &C::puppetMaster, "the physical character whose body parts are collected");
  t.field("greenButton", &C::greenButton, "tween played on the remote's button at the tap");
  t.field("ragdollRenderer", &C::ragdollRenderer, "the character's visible mesh whose materials fade to blue");
  t.field("breakAfterTime", &C::breakAfterTime, "wait from the tap to the break, seconds");
  t.field("isOnce", &C::isOnce, "one-shot guard, set by the tap");
  t.field("blueColor", &C::blueColor, "the colour the character fades to");
  t.field("remote", &C::remote, "state machine of the remote, which plays \"remote\" at the tap");
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(ACController)
