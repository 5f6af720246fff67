/*
 * Gathers the barrels' bodies once at start, then pushes all of them on every collision with an
 * object tagged "ragdoll".
 */
#include "hazards/contact/apply_force.h"

#include "hazards/contact/break_parts.h"

void ApplyForce::Start() {
  if (!barrels) return;
  for (engine::Rigidbody* rb : barrels->getComponentsInChildren<engine::Rigidbody>(true)) barrelsRB.emplace_back(rb);
}

void ApplyForce::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("ragdoll")) return;
  for (const auto& rb : barrelsRB) {
    // Each body is the centre of its own push, so the barrels share no common blast point.
    if (rb) rb->addExplosionForce(applyForce, rb->position(), hazards::kPushRadius);
  }
}

ENGINE_COMPONENT(ApplyForce)
