/*
 * Stores the character's parts at start and explodes them all when a tagged collider enters.
 * Nothing records an earlier entry, so each one runs the loop again.
 */
#include "hazards/contact/break_ragdoll.h"

#include "hazards/contact/head_collision_break.h"

void BreakRagdoll::Start() {
  if (!puppetMaster) return;
  for (class headCollisionBreak* h : puppetMaster->getComponentsInChildren<class headCollisionBreak>(true)) {
    headCollisionBreak.emplace_back(h);
  }
}

void BreakRagdoll::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("ragdoll")) return;
  for (const auto& part : headCollisionBreak) {
    if (part) part->explode();
  }
}

ENGINE_COMPONENT(BreakRagdoll)
