/*
 * Implements a capsule-shaped Collider: each setter stores its value and reports the change
 * through shapeChanged, and shape() describes the result. Refused values are logged and leave the
 * old setting and the world untouched.
 */
#include "platform/physics/capsule_collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

void CapsuleCollider::setCenter(const Vector3& c) {
  center_ = c;
  shapeChanged();
}

void CapsuleCollider::setRadius(float r) {
  // NaN needs the isfinite test, since `r <= 0.0f` is false for it.
  if (!std::isfinite(r) || r <= 0.0f) {
    log::warning("capsule radius " + std::to_string(r) + " on '" + gameObject().name() + "' is refused");
    return;
  }
  radius_ = r;
  shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  // Zero is accepted here, unlike for the radius. Height and radius are not checked against each
  // other, so they can be set in either order; with radius 0.5 and height 0.6, closestPoint
  // shrinks the core segment to a point.
  if (!std::isfinite(h) || h < 0.0f) {
    log::warning("capsule height " + std::to_string(h) + " on '" + gameObject().name() + "' is refused");
    return;
  }
  height_ = h;
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  // The value is used as a vector component index in closestPoint, hence the range 0 to 2.
  if (axis < 0 || axis > 2) {
    log::warning("capsule direction " + std::to_string(axis) + " on '" + gameObject().name() +
                 "' is refused: it is 0 (X), 1 (Y) or 2 (Z)");
    return;
  }
  direction_ = axis;
  shapeChanged();
}

ShapeDesc CapsuleCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Capsule;
  d.center = center_;
  d.radius = radius_;
  d.height = height_;
  d.direction = direction_;
  return d;
}

void CapsuleCollider::Register(TypeBuilder<CapsuleCollider>& t) {
  t.inherit<Collider>();
  t.property("center", &CapsuleCollider::center, &CapsuleCollider::setCenter,
             "centre of the capsule in the object's space, metres");
  t.property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius,
             "radius of the capsule, metres (positive)");
  t.property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight,
             "length end to end, caps included, metres; below twice the radius it is a sphere");
  t.property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection,
             "the object axis the capsule lies along: 0 x, 1 y, 2 z");
}

ENGINE_COMPONENT(CapsuleCollider)

}  // namespace engine
