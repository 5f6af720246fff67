/*
 * Swaps this object for the ragdoll the first time a collider tagged breaker enters the trigger.
 */
#include "character/enable_ragdoll.h"

void EnableRagdoll::OnTriggerEnter(engine::Collider& other) {
  if (isOnce || !other.gameObject().compareTag("breaker")) return;
  // Set before the reference is checked, so the first matching contact uses up the one shot even
  // when puppetMaster is empty.
  isOnce = true;
  if (!puppetMaster) return;
  // The ragdoll's rig leaves the stand-in's tree, which goes inactive with this object.
  if (engine::Transform* rig = puppetMaster->transform().parent()) rig->setParent(nullptr);
  gameObject().setActive(false);
  puppetMaster->setActive(true);
}

void EnableRagdoll::Register(engine::TypeBuilder<EnableRagdoll>& t) {
  t.field("puppetMaster", &EnableRagdoll::puppetMaster,
          "the object holding the active rag doll, inactive until needed");
  t.field("isOnce", &EnableRagdoll::isOnce, "one-shot guard");
}

ENGINE_COMPONENT(EnableRagdoll)
