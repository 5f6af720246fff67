#pragma once
// The blast sweep: the one routine by which a point in the scene breaks the character's parts
// near it and throws them away. Bombs, the toaster and the electric hazards share it.
#include <functional>
#include <string>

#include "hazards/contact/head_collision_break.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace hazards {

inline constexpr float kNoDistanceLimit = 1000.0f;
inline constexpr float kSameSpot = 0.00001f;

using PartFound = std::function<void(headCollisionBreak&)>;

// Breaks and throws the breakable parts within `radius` of `centre` nearer than `limit` (reset
// to 1000 before each test in the reset variant); `onPart` sees every breakable part found,
// before its distance test. `done` skips the search and is set afterwards. Returns the breaks.
inline int blastSweep(const engine::Vector3& centre, float radius, float& limit, float force, bool& done,
                      bool reset = false, const PartFound& onPart = {}) {
  int broken = 0;
  if (!done) {
    for (engine::Collider* c : engine::Physics::overlapSphere(centre, radius)) {
      if (!c->compareTag("ragdoll")) continue;
      auto* h = c->gameObject().getComponent<headCollisionBreak>();
      if (!h) continue;
      if (onPart) onPart(*h);
      if (reset) limit = kNoDistanceLimit;
      const engine::Vector3 offset = c->transform().position() - centre;
      const float d = glm::length(offset);
      if (!(d < limit) || h->isColorChanged) continue;
      h->explode();
      ++broken;
      const engine::Vector3 u = d > kSameSpot ? offset / d : engine::Vector3(0.0f);
      if (engine::Rigidbody* rb = c->attachedRigidbody()) rb->addForce(u * force * rb->mass());
    }
  }
  done = true;
  return broken;
}

// A warning naming the object when a radius is missing or negative; the caller then does nothing.
inline bool radiusUsable(const engine::Component& who, const char* type, const char* field, float radius) {
  if (radius > 0.0f) return true;
  engine::log::warning(type + std::string(" on '") + who.gameObject().name() + "': " + field + " is " +
                       std::to_string(radius) + ", not a positive radius; it does nothing");
  return false;
}

}  // namespace hazards
