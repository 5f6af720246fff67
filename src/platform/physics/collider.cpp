/*
 * Connects a collision shape to the physics world. Enabling adds the collider to the current
 * world, disabling or destroying it takes it out, and setting changes are passed on through
 * shapeChanged. Queries go to the collider's world and have a fallback when there is none, except
 * closestPoint, which works from shape() and the transform.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

bool Bounds::contains(const Vector3& p) const {
  const Vector3 d = glm::abs(p - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

namespace {
PhysicsWorld* worldOf(const Collider& c) { return PhysicsWorld::of(c); }

Vector3 closestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  const Vector3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment of zero length, as a sphere-like capsule has, would divide by zero, so its start
  // point is used.
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}
}  // namespace

Collider::~Collider() {
  if (auto* w = worldOf(*this)) w->removeCollider(*this);
}

void Collider::OnEnable() {
  if (auto* w = PhysicsWorld::current()) w->addCollider(*this);
}

void Collider::OnDisable() {
  if (auto* w = worldOf(*this)) w->removeCollider(*this);
}

void Collider::shapeChanged() {
  // Without a world there is nobody to tell; the new value simply stays in the fields.
  if (auto* w = worldOf(*this)) w->colliderChanged(*this);
}

void Collider::setIsTrigger(bool on) {
  if (on == isTrigger_) return;
  isTrigger_ = on;
  shapeChanged();
}

void Collider::setMaterial(const PhysicMaterial& m) { material_ = m; }

Rigidbody* Collider::attachedRigidbody() const {
  if (auto* w = worldOf(*this)) return w->attachedBody(*this);
  return getComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
  if (auto* w = worldOf(*this)) return w->colliderBounds(*this);
  // Outside a world the box has zero extents and is just the object's position.
  Bounds b;
  b.center = transform().position();
  return b;
}

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  auto* w = worldOf(*this);
  return w && w->raycastCollider(*this, ray, hit, maxDistance);
}

Vector3 Collider::closestPoint(const Vector3& point) const {
  // Worked out in the collider's own unscaled frame, with its scale folded into the shape.
  const ShapeDesc d = shape();
  const Transform& t = transform();
  const Vector3 s = glm::abs(t.lossyScale());
  const Quaternion rot = t.rotation();
  // The offset keeps the sign of the scale while the sizes use `s`, its absolute value. A centre
  // of 1 under a scale of -2 moves to -2, yet the half sizes stay positive, as the clamp below
  // needs.
  const Vector3 centre = t.position() + rot * (d.center * t.lossyScale());
  const Vector3 local = glm::inverse(rot) * (point - centre);
  Vector3 nearest = local;
  switch (d.kind) {
    case ShapeDesc::Box: {
      const Vector3 half = glm::abs(d.size * s) * 0.5f;
      nearest = glm::clamp(local, -half, half);
      break;
    }
    case ShapeDesc::Sphere: {
      const float r = d.radius * std::max({s.x, s.y, s.z});
      const float len = glm::length(local);
      // Being outside the radius also means `len` is above zero, so the division is sound. With r
      // = 1, a point 3 away is scaled by 1/3.
      if (len > r) nearest = local * (r / len);
      break;
    }
    case ShapeDesc::Capsule: {
      const int axis = std::clamp(d.direction, 0, 2);
      const float r = d.radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      // Half the length of the core segment, without the caps: height 2 and radius 0.5 give 0.5,
      // and the caps then reach to 1.
      const float half = std::max(0.0f, d.height * s[axis] * 0.5f - r);
      Vector3 a(0.0f), b(0.0f);
      a[axis] = -half;
      b[axis] = half;
      const Vector3 core = closestOnSegment(a, b, local);
      const Vector3 off = local - core;
      const float len = glm::length(off);
      if (len > r) nearest = core + off * (r / len);
      break;
    }
    case ShapeDesc::Mesh: {
      // A mesh is approximated by its bounding box. That box is in world space already, so this
      // returns before the local-to-world step at the end.
      const Bounds box = bounds();
      return glm::clamp(point, box.min(), box.max());
    }
  }
  return centre + rot * nearest;
}

void Collider::Register(TypeBuilder<Collider>& t) {
  t.property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger,
             "a trigger volume: reports what enters and leaves it and stops nothing");
  t.property("material", &Collider::material, &Collider::setMaterial, "friction and bounciness of the surface");
}

ENGINE_COMPONENT(Collider)

}  // namespace engine
