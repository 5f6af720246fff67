#include "hazards/explosives/camp_fire.h"

void campFire::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("ragdoll") || istriggered) return;
  istriggered = true;
  for (const auto& rb : rigidbodies) {
    if (rb) rb->setIsKinematic(false);
  }
  gameObject().setActive(false);
}

void campFire::Register(engine::TypeBuilder<campFire>& t) {
  t.field("rigidbodies", &campFire::rigidbodies);
  t.field("istriggered", &campFire::istriggered);
}

ENGINE_COMPONENT(campFire)
