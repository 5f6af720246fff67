/*
 * Moves the body every physics step to this object's position, with y limited to the band; the
 * height is read from this object, not from the body.
 */
#include "character/custom_y_motion_limits.h"

void CustomYMotionLimits::FixedUpdate() {
  if (!rb) return;
  const engine::Vector3 own = transform().position();
  float y = own.y;
  // With the default limits, y 7.2 becomes 5, y -8 becomes -5 and y 3 is kept.
  if (y < lowerYLimit)
    y = lowerYLimit;
  else if (y > upperYLimit)
    y = upperYLimit;
  rb->movePosition(engine::Vector3(own.x, y, own.z));
}

void CustomYMotionLimits::Register(engine::TypeBuilder<CustomYMotionLimits>& t) {
  t.field("rb", &CustomYMotionLimits::rb, "the body held within the band");
  t.field("lowerYLimit", &CustomYMotionLimits::lowerYLimit, "lowest world y the body may take, metres");
  t.field("upperYLimit", &CustomYMotionLimits::upperYLimit, "highest world y the body may take, metres");
}

ENGINE_COMPONENT(CustomYMotionLimits)
