/*
 * Holds a sphere's centre and radius behind setters, so that each accepted change also reports the
 * shape as changed; the radius starts at half a metre.
 */
#pragma once
#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& c);
  float radius() const { return radius_; }
  void setRadius(float r);  // must be positive

  ShapeDesc shape() const override;
  static void Register(TypeBuilder<SphereCollider>& t);

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
