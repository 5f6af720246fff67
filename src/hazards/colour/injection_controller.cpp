/*
 * Runs a one-shot contact sequence: Awake gathers the character's parts and bodies, the first
 * collider tagged "breaker" starts two routines, and one of them later breaks what Awake gathered.
 * The colour fade and the break do not wait for each other, so breakAfterTime alone sets when the
 * character comes apart. Awake has to fill the lists first, because breakParts does nothing with
 * an empty list of parts.
 */
#include "hazards/colour/injection_controller.h"

#include "hazards/colour/colour_hazard.h"

void InjectionController::Awake() { hazards::collectParts(puppetMaster.get(), headCollisionBreak, &rigidbodies); }

void InjectionController::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("breaker") || isOnce) return;
  // Set before the routines start, so a second tagged collider cannot start another fade and
  // another break.
  isOnce = true;
  if (ragdollRenderer) {
    if (auto m = hazards::materialAt(*this, *ragdollRenderer, kInjectedMaterial)) {
      // The current colour is passed by value, so the fade keeps the colour from the moment of
      // contact as its starting point while it overwrites the material.
      startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
    }
  }
  startRoutine(BreakRagdoll(), "BreakRagdoll");
  if (shouldPlayDyingAnimation && player) player->play("Dying");
  // A plunger tween or sound that is empty or disabled is skipped; neither affects the fade or the
  // break.
  if (injectionTop && injectionTop->enabled()) injectionTop->play();
  if (needleInject && needleInject->enabled()) needleInject->play();
}

engine::Routine InjectionController::IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                                   engine::Color secondColor) {
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, hazards::kColourFadeStep);
}

void InjectionController::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                                  const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

engine::Routine InjectionController::BreakRagdoll() {
  co_await engine::WaitForSeconds(breakAfterTime);
  // With isApplyForce set, every body is pushed once per part: 3 parts and 4 bodies make 12
  // pushes, so the total force grows with the number of parts.
  hazards::breakParts(headCollisionBreak, rigidbodies, isApplyForce, applyForce);
}

void InjectionController::Register(engine::TypeBuilder<InjectionController>& t) {
  using C = InjectionController;
  t.field("breakAfterTime", &C::breakAfterTime, "wait from contact to the break, seconds");
  t.field("puppetMaster", &C::puppetMaster, "the physical character whose body parts are collected");
  t.field("ragdollRenderer", &C::ragdollRenderer,
          "the character's visible mesh; its material 14 fades to red; empty: no fade");
  t.field("isOnce", &C::isOnce, "one-shot guard, set by the first valid contact");
  t.field("isApplyForce", &C::isApplyForce, "push the bodies outwards after each body part is broken");
  t.field("applyForce", &C::applyForce, "magnitude of each outward push (an explosion force)");
  t.field("shouldPlayDyingAnimation", &C::shouldPlayDyingAnimation, "play \"Dying\" on player at contact");
  t.field("player", &C::player, "state machine of the animated character");
  t.field("injectionTop", &C::injectionTop, "tween of the syringe's plunger, played at contact when enabled");
  t.field("needleInject", &C::needleInject, "sound of the injection, played at contact when enabled");
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(InjectionController)
