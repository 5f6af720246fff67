/*
 * The first "ragdoll" collider to enter hands the listed bodies over to the physics and then
 * deactivates this object.
 */
#include "hazards/explosives/camp_fire.h"

void campFire::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("ragdoll") || istriggered) return;
  istriggered = true;
  for (const auto& rb : rigidbodies) {
    // Empty entries are skipped, so one missing body does not keep the rest frozen.
    if (rb) rb->setIsKinematic(false);
  }
  gameObject().setActive(false);
}

void campFire::Register(engine::TypeBuilder<campFire>& t) {
  t.field("rigidbodies", &campFire::rigidbodies, "bodies made dynamic when the character reaches the fire");
  t.field("istriggered", &campFire::istriggered, "one-shot guard");
}

ENGINE_COMPONENT(campFire)
