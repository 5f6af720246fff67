/*
 * Start stores the character's parts and bodies, the trigger starts a single delayed routine, and
 * that routine passes both lists to breakParts. With no puppetMaster the lists stay empty and the
 * break has no effect.
 */
#include "hazards/contact/apply_force_to_breaked_ragdoll.h"

#include "hazards/contact/break_parts.h"

void ApplyForceToBreakedRagdoll::Start() {
  if (!puppetMaster) return;
  // The word class is needed because the member of the same name hides the type inside this class.
  for (class headCollisionBreak* h : puppetMaster->getComponentsInChildren<class headCollisionBreak>(true)) {
    headCollisionBreak.emplace_back(h);
  }
  for (engine::Rigidbody* rb : puppetMaster->getComponentsInChildren<engine::Rigidbody>(true))
    rigidbodies.emplace_back(rb);
}

void ApplyForceToBreakedRagdoll::OnTriggerEnter(engine::Collider& other) {
  // The match is by object identity. An empty player gives null, which no collider's object
  // equals, so nothing starts.
  if (&other.gameObject() != player.get() || isOnce) return;
  isOnce = true;
  // The delay is copied into the routine here, so a later change to time does not affect a wait
  // already begun.
  startRoutine(BreakRagdoll(time), "BreakRagdoll");
}

engine::Routine ApplyForceToBreakedRagdoll::BreakRagdoll(float sec) {
  co_await engine::WaitForSeconds(sec);
  hazards::breakParts(headCollisionBreak, rigidbodies, isApplyForce, applyForce);
  co_await engine::NextFrame{};
}

void ApplyForceToBreakedRagdoll::Register(engine::TypeBuilder<ApplyForceToBreakedRagdoll>& t) {
  using C = ApplyForceToBreakedRagdoll;
  t.field("player", &C::player, "the one object whose arrival counts");
  t.field("puppetMaster", &C::puppetMaster, "the character whose body parts and bodies are collected at start");
  t.field("isApplyForce", &C::isApplyForce, "push the bodies outwards after each body part is broken");
  t.field("isOnce", &C::isOnce, "one-shot guard");
  t.field("applyForce", &C::applyForce, "magnitude of each outward push (an explosion force)");
  t.field("time", &C::time, "wait from the arrival to the break, seconds");
}

ENGINE_COMPONENT(ApplyForceToBreakedRagdoll)
