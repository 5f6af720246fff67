/*
 * Gives game code free functions that pass each query or setting to the current physics world.
 * They all go through world(), which logs a warning when there is none; setters then do nothing
 * and queries give an empty or false answer.
 */
#include "platform/physics/physics.h"

#include "platform/core/log.h"
#include "platform/physics/physics_world.h"

namespace engine::Physics {

namespace {
PhysicsWorld* world() {
  PhysicsWorld* w = PhysicsWorld::current();
  if (!w) log::warning("a physics call was made with no engine running");
  return w;
}
}  // namespace

Vector3 gravity() {
  auto* w = world();
  // With no world the answer is a downward pull of 9.81 rather than zero.
  return w ? w->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void setGravity(const Vector3& g) {
  if (auto* w = world()) w->setGravity(g);
}

bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, bool hitTriggers) {
  // Packs the two vectors into a Ray and leaves the work, including the check for a world, to the
  // other overload.
  return raycast(Ray{origin, direction}, hit, maxDistance, hitTriggers);
}

bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
  auto* w = world();
  // Without a world the result is false and hit keeps what the caller had in it.
  return w && w->raycast(ray, hit, maxDistance, hitTriggers);
}

std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                   bool hitTriggers) {
  auto* w = world();
  return w ? w->raycastAll(Ray{origin, direction}, maxDistance, hitTriggers) : std::vector<RaycastHit>{};
}

bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                bool hitTriggers) {
  auto* w = world();
  return w && w->sphereCast(Ray{origin, direction}, radius, hit, maxDistance, hitTriggers);
}

std::vector<Collider*> overlapSphere(const Vector3& centre, float radius) {
  auto* w = world();
  return w ? w->overlapSphere(centre, radius) : std::vector<Collider*>{};
}

std::vector<Collider*> overlapSphere(const Vector3& centre, float radius,
                                     const std::function<bool(const Collider&)>& accept) {
  auto* w = world();
  // The filter goes on to the world, which can apply it ahead of the sphere test; without a world
  // it is not called.
  return w ? w->overlapSphere(centre, radius, accept) : std::vector<Collider*>{};
}

void ignoreCollision(Collider& a, Collider& b, bool ignore) {
  if (auto* w = world()) w->ignoreCollision(a, b, ignore);
}

bool getIgnoreCollision(const Collider& a, const Collider& b) {
  auto* w = world();
  // With no world no pair counts as ignored.
  return w && w->isIgnored(a, b);
}

}  // namespace engine::Physics
