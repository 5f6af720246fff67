/*
 * Reddens an animated double on contact and breaks the physical character afterwards.
 * OnTriggerEnter starts one fade per material of the double and one break routine, all on this
 * component. After kBreakWait the break routine exchanges the two figures and then breaks the
 * parts that Awake collected from the physical one.
 */
#include "hazards/colour/bath_tub_trigger.h"

#include "hazards/colour/colour_hazard.h"

void BathTubTrigger::Awake() { hazards::collectParts(puppetMaster.get(), headCollisionBreak, nullptr); }

void BathTubTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("breaker") || isOnce) return;
  isOnce = true;
  if (tubAnimation) tubAnimation->play();
  if (electricParticle) electricParticle->setActive(true);
  if (dummy) {
    for (const auto& m : dummy->materials()) startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
  }
  startRoutine(BreakRagdoll(), "BreakRagdoll");
}

engine::Routine BathTubTrigger::IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                              engine::Color secondColor) {
  // Half of kColourFadeStep, so the percent needs 100 frames to reach 1 instead of 50. The fade
  // still ends after 2 seconds: at 30 frames a second that is about 60 steps, and the percent
  // stops near 0.6.
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, 0.01f);
}

void BathTubTrigger::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                             const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

engine::Routine BathTubTrigger::BreakRagdoll() {
  // Game time, like every hazard wait: a paused game (the settings window) keeps the doll whole.
  co_await engine::WaitForSeconds(kBreakWait);
  hazards::puppetSwap(puppetMaster.get(), dummyRagdoll.get());
  // Waiting for the end of the frame lets the swap take effect first: the character is active and
  // its double hidden before the parts are broken.
  co_await engine::WaitForEndOfFrame{};
  hazards::breakParts(headCollisionBreak, {}, false, 0.0f);
}

void BathTubTrigger::Register(engine::TypeBuilder<BathTubTrigger>& t) {
  using C = BathTubTrigger;
  t.field("puppetMaster", &C::puppetMaster, "the physical character, activated by the swap");
  t.field("dummyRagdoll", &C::dummyRagdoll, "the animated double, shown until the physical character replaces it");
  t.field("electricParticle", &C::electricParticle, "electric effect activated at contact");
  t.field("dummy", &C::dummy, "the double's renderer whose materials fade to red");
  t.field("isOnce", &C::isOnce, "one-shot guard, set by the first valid contact");
  t.field("tubAnimation", &C::tubAnimation, "tween played on the tub at contact");
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(BathTubTrigger)
