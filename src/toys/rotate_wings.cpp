/*
 * Reads the Euler angles back each frame, wraps them and adds the turn to y.
 */
#include "toys/rotate_wings.h"

#include <cmath>

namespace {
// fmod keeps the sign of its argument, so a negative remainder is raised by a full turn: -450
// gives -90, then 270.
float nonNegative(float degrees) {
  const float d = std::fmod(degrees, 360.0f);
  return d < 0.0f ? d + 360.0f : d;
}
}  // namespace

void rotateWings::Update() {
  const engine::Vector3 e = transform().eulerAngles();
  transform().setEulerAngles(engine::Vector3(
      nonNegative(e.x), nonNegative(e.y) + rotationSpeed * engine::Time::deltaTime(), nonNegative(e.z)));
}

void rotateWings::Register(engine::TypeBuilder<rotateWings>& t) {
  t.field("rotationSpeed", &rotateWings::rotationSpeed, "turning rate about the up axis, degrees per second");
}

ENGINE_COMPONENT(rotateWings)
