#include "toys/fan.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "toys/body_part_tags.h"

void fan::Update() {
  const engine::Vector3 forward = glm::normalize(transform().forward());
  const engine::Vector3 p = transform().position();
  for (const engine::Vector3& origin : {p, p + dist1, p - dist1, p + dist2, p - dist2}) {
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin, forward, hit, maxDistance)) {
      distanceToTarget = 0.0f;
      continue;
    }
    if (!hit.collider || !toys::isBodyPart(hit.collider->gameObject())) continue;
    distanceToTarget = hit.distance;
    if (hit.rigidbody) hit.rigidbody->addForce(forward * toys::inverseSquare(forceStrength, hit.distance));
  }
}

void fan::Register(engine::TypeBuilder<fan>& t) {
  t.field("forceStrength", &fan::forceStrength);
  t.field("maxDistance", &fan::maxDistance);
  t.field("dist1", &fan::dist1);
  t.field("dist2", &fan::dist2);
  t.field("rayLength", &fan::rayLength);
  t.field("rayColor", &fan::rayColor);
  t.field("distanceToTarget", &fan::distanceToTarget);
}

ENGINE_COMPONENT(fan)
