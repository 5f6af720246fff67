/*
 * Declares the box collider, whose centre and size change only through setters so that the world
 * can be told.
 */
#pragma once
#include "platform/physics/collider.h"

namespace engine {

// Starts as a unit cube centred on the object's origin.
class BoxCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  void setSize(const Vector3& s);  // every side must be positive

  ShapeDesc shape() const override;
  static void Register(TypeBuilder<BoxCollider>& t);

 private:
  Vector3 center_{0.0f};
  Vector3 size_{1.0f};
};

}  // namespace engine
