/*
 * Adds a small turn to the current rotation each frame, 0.6 degrees for a 0.02 s frame at 30
 * degrees per second.
 */
#include "toys/rotate_fidget.h"

void rotateFidget::Update() {
  transform().rotate(engine::Vector3(0.0f, rotationSpeed * engine::Time::deltaTime(), 0.0f));
}

void rotateFidget::Register(engine::TypeBuilder<rotateFidget>& t) {
  t.field("rotationSpeed", &rotateFidget::rotationSpeed, "turning rate about the up axis, degrees per second");
}

ENGINE_COMPONENT(rotateFidget)
