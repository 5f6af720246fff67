#pragma once
// What every camera follower checks before it moves anything: a target to follow and a camera
// on its object (or below it) to move. Each problem is said once, naming the object.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/render/camera.h"

namespace camera {

// The message a level gets when a follower names no target.
inline constexpr const char* kNoTarget = "Target is not set.";

inline bool hasCamera(const engine::Component& follower) {
  return follower.gameObject().getComponentInChildren<engine::Camera>(true) != nullptr;
}

// False (with one warning naming the object) when the follower has no camera to move.
inline bool checkCamera(const engine::Component& follower) {
  if (hasCamera(follower)) return true;
  engine::log::warning(follower.gameObject().name() +
                       ": a camera follower on an object without a camera; it stays put");
  return false;
}

// False while the follower has no target; the first time, says so once, naming the object.
inline bool checkTarget(const engine::Component& follower, bool hasTarget, bool& warned) {
  if (hasTarget) return true;
  if (!warned) engine::log::warning(follower.gameObject().name() + ": " + kNoTarget);
  warned = true;
  return false;
}

// One axis of the simple followers: the coordinate moves by a share of the gap once the gap is
// strictly wider than the threshold.
inline float followAxis(float coordinate, float aim, float threshold, float speed, float dt) {
  const float d = aim - coordinate;
  if (std::abs(d) <= threshold) return coordinate;
  return coordinate + d * std::clamp(speed * dt, 0.0f, 1.0f);
}

}  // namespace camera
