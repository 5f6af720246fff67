#pragma once
// The break step the hazards share: explode every body part in order and, when asked, push
// every body of the character away from each part just broken.
#include <vector>

#include "hazards/contact/head_collision_break.h"

namespace hazards {

// Radius of the push that follows each broken part.
inline constexpr float kPushRadius = 5.0f;

inline void breakParts(const std::vector<engine::Ref<headCollisionBreak>>& parts,
                       const std::vector<engine::Ref<engine::Rigidbody>>& bodies, bool push, float force) {
  for (const auto& part : parts) {
    if (!part) continue;
    part->explode();
    if (!push) continue;
    const engine::Vector3 centre = part->transform().position();
    for (const auto& rb : bodies) {
      if (rb) rb->addExplosionForce(force, centre, kPushRadius);
    }
  }
}

}  // namespace hazards
