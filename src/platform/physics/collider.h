#pragma once
// Collider: the base of every collision shape. A collider joins the nearest Rigidbody on its
// object or its ancestors; without one it is static scenery. Disabling it (setEnabled) takes
// it out of the world.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/physics/physics.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct ColliderNative;
struct Access;  // the simulation's way to its state behind a component
}  // namespace physics_detail

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  bool contains(const Vector3& p) const;
};

// What the world needs to build a collider's shape, in the collider object's local space.
struct ShapeDesc {
  enum Kind { Box, Sphere, Capsule, Mesh } kind = Box;
  Vector3 center{0.0f};
  Vector3 size{1.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  const std::vector<Vector3>* vertices = nullptr;
  const std::vector<unsigned>* indices = nullptr;
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on);
  const PhysicMaterial& material() const { return material_; }
  void setMaterial(const PhysicMaterial& m);

  // The nearest rigid body on this object or its ancestors.
  Rigidbody* attachedRigidbody() const;
  // World-space axis-aligned box around the collider.
  Bounds bounds() const;
  // The point of the collider nearest to `point` (the point itself when inside).
  Vector3 closestPoint(const Vector3& point) const;
  // Hit test of this collider alone.
  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  virtual ShapeDesc shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

  static void Register(TypeBuilder<Collider>& t);

 protected:
  // Subclasses call this when their shape settings change.
  void shapeChanged();

 private:
  bool isTrigger_ = false;
  PhysicMaterial material_;
  friend struct physics_detail::Access;
  physics_detail::ColliderNative* native_ = nullptr;
};

}  // namespace engine
