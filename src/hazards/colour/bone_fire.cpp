/*
 * Brings in the physical character at the moment of contact, reddens it and later breaks it. Awake
 * collects rigid bodies as well as breakable parts, because the break can also push the bodies
 * when isApplyForce is set. The fades and the break are separate routines started by the same
 * contact.
 */
#include "hazards/colour/bone_fire.h"

#include "hazards/colour/colour_hazard.h"

void BoneFire::Awake() { hazards::collectParts(puppetMaster.get(), headCollisionBreak, &rigidbodies); }

void BoneFire::OnTriggerEnter(engine::Collider& other) {
  // Compares names, not identities: another object with the same name as obj sets the fire off
  // too, and with obj empty nothing does.
  if (isOnce || !obj || other.gameObject().name() != obj->name()) return;
  isOnce = true;
  if (fire) fire->setActive(true);
  // No double is passed, so the swap hides nothing; it makes the character's parent a root object
  // and activates the character.
  hazards::puppetSwap(puppetMaster.get(), nullptr);
  if (ragdollRenderer) {
    for (const auto& m : ragdollRenderer->materials())
      startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
  }
  startRoutine(BreakRagdoll(), "BreakRagdoll");
}

engine::Routine BoneFire::IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                        engine::Color secondColor) {
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, hazards::kColourFadeStep);
}

void BoneFire::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                       const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

engine::Routine BoneFire::BreakRagdoll() {
  // This wait ends before the fade's 2 seconds: at 30 frames a second about 45 steps of 0.02 have
  // passed, so the percent stands near 0.9 at the break.
  co_await engine::WaitForSeconds(kBreakWait);
  // The traps go first, so that they no longer hold the character when its parts come apart.
  for (const auto& trap : traps) {
    if (trap) trap->setActive(false);
  }
  hazards::breakParts(headCollisionBreak, rigidbodies, isApplyForce, applyForce);
}

void BoneFire::Register(engine::TypeBuilder<BoneFire>& t) {
  using C = BoneFire;
  t.field("isOnce", &C::isOnce, "one-shot guard, set by the first valid contact");
  t.field("obj", &C::obj, "the object whose name an entering collider's object must have");
  t.field("fire", &C::fire, "the fire activated at contact");
  t.field("puppetMaster", &C::puppetMaster, "the physical character, moved to the root and activated at contact");
  t.field("ragdollRenderer", &C::ragdollRenderer, "the character's visible mesh whose materials fade to red");
  t.field("traps", &C::traps, "objects deactivated by the break");
  t.field("isApplyForce", &C::isApplyForce, "push the bodies outwards after each body part is broken");
  t.field("applyForce", &C::applyForce, "magnitude of each outward push (an explosion force)");
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(BoneFire)
