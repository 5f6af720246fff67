/*
 * Each frame gathers the ragdoll colliders in a sphere around the object and pushes their
 * rigidbodies towards its centre; colliders without a rigidbody are passed over.
 */
#include "toys/magnet_force.h"

#include "hazards/explosives/blast_sweep.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

void magnetForce::Update() { ApplyMagnetForce(); }

void magnetForce::ApplyMagnetForce() {
  if (magnetRadius <= 0.0f) {
    // warned_ limits the report to one per component, although the radius is tested every frame.
    if (!warned_) hazards::radiusUsable(*this, "magnetForce", "magnetRadius", magnetRadius);
    warned_ = true;
    return;
  }
  const engine::Vector3 centre = transform().position();
  // Asked every frame: only the doll's parts are tested against the sphere.
  const auto ragdoll = [](const engine::Collider& c) { return c.compareTag("ragdoll"); };
  for (engine::Collider* c : engine::Physics::overlapSphere(centre, magnetRadius, ragdoll)) {
    auto* rb = c->gameObject().getComponent<engine::Rigidbody>();
    if (!rb) continue;
    const engine::Vector3 d = centre - rb->transform().position();
    const float L = glm::length(d);
    // d / L is the direction and magnetF / L the strength, so with magnetF 10 the pull is 5 at 2 m
    // and 10 at 1 m before the time factor. Bodies within kClosest are skipped, as dividing by a
    // length near zero would give a huge or undefined force.
    if (L > kClosest) rb->addForce((magnetF / L) * (d / L) * engine::Time::deltaTime() * 1000.0f);
  }
}

void magnetForce::Register(engine::TypeBuilder<magnetForce>& t) {
  t.field("magnetF", &magnetForce::magnetF, "strength of the pull");
  t.field("magnetRadius", &magnetForce::magnetRadius, "radius of the pull's sphere, metres");
  t.method("ApplyMagnetForce", &magnetForce::ApplyMagnetForce);
}

ENGINE_COMPONENT(magnetForce)
