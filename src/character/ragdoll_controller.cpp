/*
 * Collects the doll's bodies and launches the main one along z, then makes the bodies
 * non-kinematic on enabling.
 */
#include "character/ragdoll_controller.h"

void RagdollController::Awake() {
  rbs.clear();
  for (engine::Rigidbody* rb : getComponentsInChildren<engine::Rigidbody>(true)) rbs.emplace_back(rb);
  if (mainRb) mainRb->addForce(engine::Vector3(0.0f, 0.0f, 2000.0f), engine::ForceMode::Impulse);
}

// Works on the list that Awake() built, so bodies added to the doll later are not touched.
void RagdollController::OnEnable() {
  for (const auto& rb : rbs) {
    if (rb) rb->setIsKinematic(false);
  }
}

ENGINE_COMPONENT(RagdollController)
