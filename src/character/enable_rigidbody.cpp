/*
 * Clears the kinematic flag on this object's rigidbody when something tagged ragdoll collides with
 * it.
 */
#include "character/enable_rigidbody.h"

#include "platform/physics/rigidbody.h"

void Enable_Rigidbody::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("ragdoll")) return;
  if (auto* rb = getComponent<engine::Rigidbody>()) rb->setIsKinematic(false);
}

ENGINE_COMPONENT(Enable_Rigidbody)
