/*
 * Casts rays each frame from the object's position and four offset points, and pushes the
 * rigidbodies of tagged body parts. Each ray acts by itself, so a body met by three rays gets
 * three pushes.
 */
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
    // Another object in the way shields what is behind it. Unlike a miss, such a hit leaves
    // distanceToTarget as it was.
    if (!hit.collider || !toys::isBodyPart(hit.collider->gameObject())) continue;
    distanceToTarget = hit.distance;
    // With strength 1000, distance 2 gives a force of 250; from 0.1 down the force is held at
    // 100000.
    if (hit.rigidbody) hit.rigidbody->addForce(forward * toys::inverseSquare(forceStrength, hit.distance));
  }
}

void fan::Register(engine::TypeBuilder<fan>& t) {
  t.field("forceStrength", &fan::forceStrength, "push at distance 1; falls with the square of the distance");
  t.field("maxDistance", &fan::maxDistance, "length of the five rays, metres");
  t.field("dist1", &fan::dist1, "world offset of the first pair of side rays, metres");
  t.field("dist2", &fan::dist2, "world offset of the second pair of side rays, metres");
  t.field("rayLength", &fan::rayLength, "length of the debug rays, metres");
  t.field("rayColor", &fan::rayColor, "colour of the debug rays");
  t.field("distanceToTarget", &fan::distanceToTarget,
          "distance of the last ray hit on a body part, metres; 0 after a ray that hits nothing");
}

ENGINE_COMPONENT(fan)
