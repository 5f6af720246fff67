/*
 * Gives a collider its sphere: the setters store centre and radius and then call shapeChanged(),
 * and shape() packs the current values into a ShapeDesc whenever it is asked.
 */
#include "platform/physics/sphere_collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

void SphereCollider::setCenter(const Vector3& c) {
  center_ = c;
  shapeChanged();
}

void SphereCollider::setRadius(float r) {
  // Tested before anything is stored, so NaN, infinity, zero or a negative value leaves the old
  // radius in place and shapeChanged() is not called.
  if (!std::isfinite(r) || r <= 0.0f) {
    log::warning("sphere radius " + std::to_string(r) + " on '" + gameObject().name() + "' is refused");
    return;
  }
  radius_ = r;
  shapeChanged();
}

ShapeDesc SphereCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Sphere;
  d.center = center_;
  d.radius = radius_;
  return d;
}

void SphereCollider::Register(TypeBuilder<SphereCollider>& t) {
  t.inherit<Collider>();
  t.property("center", &SphereCollider::center, &SphereCollider::setCenter,
             "centre of the sphere in the object's space, metres");
  t.property("radius", &SphereCollider::radius, &SphereCollider::setRadius, "radius of the sphere, metres (positive)");
}

ENGINE_COMPONENT(SphereCollider)

}  // namespace engine
