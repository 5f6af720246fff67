/*
 * At start, gathers the puppet's colliders and switches off contact between them and this object's
 * own.
 */
#include "character/ignor_collisions.h"

#include "platform/physics/physics.h"

void IgnorCollisions::Start() {
  colliders.clear();
  if (!PM) return;
  auto* own = getComponent<engine::Collider>();
  for (engine::Collider* c : PM->getComponentsInChildren<engine::Collider>()) {
    colliders.emplace_back(c);
    // The object may itself sit under PM, so its collider is not paired with itself.
    if (own && c != own) engine::Physics::ignoreCollision(*c, *own);
  }
}

ENGINE_COMPONENT(IgnorCollisions)
