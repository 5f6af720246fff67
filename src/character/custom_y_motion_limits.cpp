#include "character/custom_y_motion_limits.h"

void CustomYMotionLimits::FixedUpdate() {
  if (!rb) return;
  const engine::Vector3 own = transform().position();
  float y = own.y;
  if (y < lowerYLimit)
    y = lowerYLimit;
  else if (y > upperYLimit)
    y = upperYLimit;
  rb->movePosition(engine::Vector3(own.x, y, own.z));
}

void CustomYMotionLimits::Register(engine::TypeBuilder<CustomYMotionLimits>& t) {
  t.field("rb", &CustomYMotionLimits::rb);
  t.field("lowerYLimit", &CustomYMotionLimits::lowerYLimit);
  t.field("upperYLimit", &CustomYMotionLimits::upperYLimit);
}

ENGINE_COMPONENT(CustomYMotionLimits)
