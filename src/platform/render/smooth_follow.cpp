/*
 * Moves a follower behind its target late in the frame, easing yaw and height separately towards
 * the target's and then turning the follower to face it.
 */
#include "platform/render/smooth_follow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace engine {

namespace {
float lerpAngle(float from, float to, float t) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return from + d * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void SmoothFollow::LateUpdate() {
  if (!target) return;
  const Transform& aim = target->transform();
  const float dt = Time::deltaTime();
  const float wantedYaw = aim.eulerAngles().y;
  const float wantedHeight = aim.position().y + height;
  const float yaw = lerpAngle(transform().eulerAngles().y, wantedYaw, rotationDamping * dt);
  const float y = lerpFloat(transform().position().y, wantedHeight, std::clamp(heightDamping * dt, 0.0f, 1.0f));
  // Just the yaw rotates the offset, so the target's pitch and roll do not swing the follower
  // about.
  Vector3 p = aim.position() - (eulerDegrees(Vector3(0.0f, yaw, 0.0f)) * kForward) * distance;
  p.y = y;
  transform().setPosition(p);
  transform().lookAt(aim.position());
}

void SmoothFollow::Register(TypeBuilder<SmoothFollow>& t) {
  t.field("target", &SmoothFollow::target, "the object followed");
  t.field("distance", &SmoothFollow::distance, "distance behind the target on the ground plane, metres");
  t.field("height", &SmoothFollow::height, "height above the target, metres");
  t.field("heightDamping", &SmoothFollow::heightDamping, "how fast the height catches up, per second");
  t.field("rotationDamping", &SmoothFollow::rotationDamping, "how fast the turn catches up, per second");
}

ENGINE_COMPONENT(SmoothFollow)

}  // namespace engine
