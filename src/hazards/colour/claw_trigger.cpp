/*
 * Attaches the character to a claw, then lets two timers redden and break it. On the first contact
 * with a "ragdoll" collider the touched body is made kinematic, the character is hung below the
 * claw, and the fade and break routines start together, each counting its own wait from that
 * contact. The break uses the parts and bodies collected in Start.
 */
#include "hazards/colour/claw_trigger.h"

#include "hazards/colour/colour_hazard.h"

namespace {

// Walks up from the parent, leaving out t itself, and stops at the first non-kinematic rigid body.
// Ancestors with no body or a kinematic one are passed over, and getting past the root gives
// false.
bool movedByPhysicsAbove(engine::Transform& t) {
  for (engine::Transform* p = t.parent(); p; p = p->parent()) {
    auto* body = p->gameObject().getComponent<engine::Rigidbody>();
    if (body && !body->isKinematic()) return true;
  }
  return false;
}

}  // namespace

void ClawTrigger::Start() { hazards::collectParts(puppetMaster.get(), headCollisionBreak, &rigidbodies); }

void ClawTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("ragdoll") || isOnce) return;
  isOnce = true;
  if (claw) claw->play("ClawEnter");
  auto* gripped = other.gameObject().getComponent<engine::Rigidbody>();
  if (gripped) gripped->setIsKinematic(true);
  // Passing true keeps the character where it stands in the world. The test below runs after this,
  // so it walks the new ancestors, the claw's included.
  if (player && claw) player->transform().setParent(&claw->transform(), true);
  // A kinematic part goes where its transform is. Below a body the physics moves (a foot below
  // its leg) it would go with that body and fall off the claw, so such a part hangs from the
  // claw itself, as the root of the character does.
  if (gripped && claw && movedByPhysicsAbove(other.gameObject().transform()))
    other.gameObject().transform().setParent(&claw->transform(), true);
  // The lift is requested after the re-parenting, so the character already hangs from the claw
  // when it begins.
  if (claw) claw->setTrigger("Lifter");
  if (playerAni) playerAni->play("Terrified");
  if (ragdollRenderer) {
    for (const auto& m : ragdollRenderer->materials())
      startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
  }
  startRoutine(BreakRagdoll(), "BreakRagdoll");
}

engine::Routine ClawTrigger::IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                           engine::Color secondColor) {
  // The wait happens inside colourFade, but the start colour was already read at contact. The fade
  // runs from about 2 to 4 seconds, so the break at 3.5 comes some 1.5 seconds into it.
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, hazards::kColourFadeStep, kFadeWait);
}

void ClawTrigger::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                          const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

engine::Routine ClawTrigger::BreakRagdoll() {
  co_await engine::WaitForSeconds(kBreakWait);
  // The references taken in Start still cover a part that has since been moved to the claw;
  // collecting under puppetMaster at this point could miss it.
  hazards::breakParts(headCollisionBreak, rigidbodies, isApplyForce, applyForce);
}

void ClawTrigger::Register(engine::TypeBuilder<ClawTrigger>& t) {
  using C = ClawTrigger;
  t.field("isOnce", &C::isOnce, "one-shot guard, set by the first valid contact");
  t.field("claw", &C::claw, "state machine of the claw (\"ClawEnter\", then the \"Lifter\" trigger)");
  t.field("playerAni", &C::playerAni, "state machine of the character, which plays \"Terrified\"");
  t.field("player", &C::player, "the character object the claw carries");
  t.field("puppetMaster", &C::puppetMaster, "the physical character whose body parts are collected at start");
  t.field("ragdollRenderer", &C::ragdollRenderer, "the character's visible mesh whose materials fade to red");
  t.field("isApplyForce", &C::isApplyForce, "push the bodies outwards after each body part is broken");
  t.field("applyForce", &C::applyForce, "magnitude of each outward push (an explosion force)");
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(ClawTrigger)
