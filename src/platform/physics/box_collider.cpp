/*
 * Implements a box-shaped Collider: setters store a value and then call shapeChanged, and shape()
 * packs the stored values into a ShapeDesc.
 */
#include "platform/physics/box_collider.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

void BoxCollider::setCenter(const Vector3& c) {
  center_ = c;
  shapeChanged();
}

void BoxCollider::setSize(const Vector3& s) {
  // Negating "all positive" also catches NaN, which fails every comparison; an infinite side makes
  // the sum non-finite. A refused size leaves the old one in place.
  if (!(s.x > 0.0f && s.y > 0.0f && s.z > 0.0f) || !std::isfinite(s.x + s.y + s.z)) {
    log::warning("box size on '" + gameObject().name() + "' is refused: every side must be finite and positive");
    return;
  }
  size_ = s;
  shapeChanged();
}

ShapeDesc BoxCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Box;
  d.center = center_;
  d.size = size_;
  return d;
}

void BoxCollider::Register(TypeBuilder<BoxCollider>& t) {
  t.inherit<Collider>();
  t.property("center", &BoxCollider::center, &BoxCollider::setCenter,
             "centre of the box in the object's space, metres");
  t.property("size", &BoxCollider::size, &BoxCollider::setSize,
             "edge lengths of the box in the object's space, metres (each positive)");
}

ENGINE_COMPONENT(BoxCollider)

}  // namespace engine
