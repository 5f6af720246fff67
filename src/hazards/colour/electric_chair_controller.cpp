/*
 * Plays an electrocution set off by a trigger contact. The contact handler makes the visible
 * changes at once: effects on, one switch exchanged for the other, the character's animation
 * started. The fades and the break stretch over time as independent routines, and the break works
 * on the parts gathered in Awake.
 */
#include "hazards/colour/electric_chair_controller.h"

#include "hazards/colour/colour_hazard.h"

// The null argument skips collecting rigid bodies; the break below applies no push and passes an
// empty list.
void ElectricChairController::Awake() { hazards::collectParts(puppetMaster.get(), headCollisionBreak, nullptr); }

void ElectricChairController::OnTriggerEnter(engine::Collider& other) {
  // The match is on the exact object name, not on a tag, so renaming the object in the scene stops
  // it from setting off the chair.
  if (isOnce || other.gameObject().name() != "spike") return;
  // Set before the fades start: a second contact would otherwise read half-reddened colours as its
  // start colours and run a second break.
  isOnce = true;
  if (switchAnimator) switchAnimator->setEnabled(true);
  if (currentParticle) currentParticle->setActive(true);
  if (dummySwitch) dummySwitch->setActive(true);
  if (orignalSwitch) orignalSwitch->setActive(false);
  if (electricCurrentPlayer) electricCurrentPlayer->setActive(true);
  if (player) player->play("Current");
  if (ragdollRenderer) {
    for (const auto& m : ragdollRenderer->materials())
      startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
  }
  startRoutine(BreakRagdoll(), "BreakRagdoll");
}

engine::Routine ElectricChairController::IeChangeColor(std::shared_ptr<engine::Material> material,
                                                       engine::Color firstColor, engine::Color secondColor) {
  // At 0.02 a frame the percent reaches 1 after 50 frames, under a second at 60 frames a second,
  // while the loop itself runs for 2 seconds.
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, hazards::kColourFadeStep);
}

void ElectricChairController::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                                      const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

engine::Routine ElectricChairController::BreakRagdoll() {
  co_await engine::WaitForSeconds(kBreakWait);
  // The effect goes off just before the parts break, so it does not linger over the pieces.
  if (electricCurrentPlayer) electricCurrentPlayer->setActive(false);
  hazards::breakParts(headCollisionBreak, {}, false, 0.0f);
}

// The list of breakable parts is not registered as a field; Awake fills it from puppetMaster.
void ElectricChairController::Register(engine::TypeBuilder<ElectricChairController>& t) {
  using C = ElectricChairController;
  t.field("isOnce", &C::isOnce, "one-shot guard, set by the first valid contact");
  t.field("currentParticle", &C::currentParticle, "electric effect activated at contact");
  t.field("orignalSwitch", &C::orignalSwitch, "the switch shown at rest, deactivated at contact");
  t.field("dummySwitch", &C::dummySwitch, "the thrown switch, activated at contact");
  t.field("switchAnimator", &C::switchAnimator, "state machine of the switch, enabled at contact");
  t.field("electricCurrentPlayer", &C::electricCurrentPlayer,
          "current effect on the character, activated at contact and deactivated by the break");
  t.field("player", &C::player, "state machine of the animated character, which plays \"Current\"");
  t.field("puppetMaster", &C::puppetMaster, "the physical character whose body parts are collected");
  t.field("ragdollRenderer", &C::ragdollRenderer, "the character's visible mesh whose materials fade to red");
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(ElectricChairController)
