#pragma once
// The tags the force fields push. Our rig tags every body part "ragdoll"; props made for
// "BodyPart" keep working.
#include "platform/engine.h"

namespace toys {

inline bool isBodyPart(const engine::GameObject& g) { return g.compareTag("BodyPart") || g.compareTag("ragdoll"); }

// Below this distance a force falling with the square of the distance is held at its value
// here, so a body at the fan's mouth is pushed hard but finitely.
inline constexpr float kNearestFalloff = 0.1f;

inline float inverseSquare(float strength, float distance) {
  const float d = std::max(distance, kNearestFalloff);
  return strength / (d * d);
}

}  // namespace toys
