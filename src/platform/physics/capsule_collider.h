#pragma once
#include "platform/physics/collider.h"

namespace engine {

// A capsule whose total height (caps included) runs along the local X (0), Y (1) or Z (2) axis.
class CapsuleCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& c);
  float radius() const { return radius_; }
  void setRadius(float r);  // must be positive
  float height() const { return height_; }
  void setHeight(float h);  // heights below twice the radius make a sphere
  int direction() const { return direction_; }
  void setDirection(int axis);

  ShapeDesc shape() const override;
  static void Register(TypeBuilder<CapsuleCollider>& t);

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
