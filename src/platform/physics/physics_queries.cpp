// Queries of the physics world: rays, all hits along a ray, sphere sweeps and overlaps.
#include "platform/physics/physics_world_impl.h"

namespace engine {

bool PhysicsWorld::Impl::validRay(const Ray& ray, float maxDistance, const char* what) const {
  if (!finite(ray.origin) || !finite(ray.direction) || glm::dot(ray.direction, ray.direction) < 1e-12f ||
      std::isnan(maxDistance)) {
    log::warning(std::string(what) + " with a non-finite or zero ray is refused");
    return false;
  }
  return maxDistance > 0.0f;
}

RaycastHit PhysicsWorld::Impl::makeHit(const btCollisionObject* object, ColliderNative* c, const btVector3& point,
                                       const btVector3& normal, float distance) const {
  RaycastHit hit;
  hit.distance = distance;
  hit.point = glmv(point);
  hit.normal = glmv(normal.length2() > 0 ? normal.normalized() : normal);
  hit.collider = c->collider;
  BodyNative* owner = ownerBody(object);
  hit.rigidbody = owner ? owner->rb : nullptr;
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c->collider->transform();
  return hit;
}

bool PhysicsWorld::Impl::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
  if (!validRay(ray, maxDistance, "a raycast")) return false;
  syncPoses();
  const Vector3 dir = glm::normalize(ray.direction);
  const float reach = std::min(maxDistance, kRayReach);
  const btVector3 from = bt(ray.origin), to = bt(ray.origin + dir * reach);
  RayCallback cb(from, to);
  cb.hitTriggers = hitTriggers;
  world->rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  ColliderNative* c = colliderOf(cb.m_collisionObject, cb.childIndex);
  if (!c) return false;
  float distance = cb.m_closestHitFraction * reach;
  refine(cb.m_collisionObject, ray.origin, dir, distance);
  hit = makeHit(cb.m_collisionObject, c, bt(ray.origin + dir * distance), cb.m_hitNormalWorld, distance);
  return true;
}

void PhysicsWorld::Impl::refine(const btCollisionObject* object, const Vector3& origin, const Vector3& dir,
                                float& distance) const {
  const float span = 0.5f + distance * 1e-3f;
  const float start = std::max(0.0f, distance - span);
  const btVector3 from = bt(origin + dir * start), to = bt(origin + dir * (distance + span));
  RayCallback cb(from, to);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(object),
                                  object->getCollisionShape(), object->getWorldTransform(), cb);
  if (cb.hasHit()) distance = start + cb.m_closestHitFraction * (distance + span - start);
}

std::vector<RaycastHit> PhysicsWorld::Impl::raycastAll(const Ray& ray, float maxDistance, bool hitTriggers) {
  std::vector<RaycastHit> out;
  if (!validRay(ray, maxDistance, "a raycast")) return out;
  syncPoses();
  const Vector3 dir = glm::normalize(ray.direction);
  const float reach = std::min(maxDistance, kRayReach);
  const btVector3 from = bt(ray.origin), to = bt(ray.origin + dir * reach);
  AllRayCallback cb(from, to);
  cb.hitTriggers = hitTriggers;
  world->rayTest(from, to, cb);
  std::vector<std::pair<std::uint64_t, RaycastHit>> hits;
  for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
    ColliderNative* c = colliderOf(cb.m_collisionObjects[i], cb.children[static_cast<size_t>(i)]);
    if (!c) continue;
    float distance = cb.m_hitFractions[i] * reach;
    refine(cb.m_collisionObjects[i], ray.origin, dir, distance);
    hits.push_back({c->serial, makeHit(cb.m_collisionObjects[i], c, bt(ray.origin + dir * distance),
                                       cb.m_hitNormalWorld[i], distance)});
  }
  std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
    return x.second.distance != y.second.distance ? x.second.distance < y.second.distance : x.first < y.first;
  });
  for (auto& h : hits) out.push_back(h.second);
  return out;
}

bool PhysicsWorld::Impl::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                                    bool hitTriggers) {
  if (!validRay(ray, maxDistance, "a sphere cast")) return false;
  if (!std::isfinite(radius) || radius <= 0.0f) {
    log::warning("a sphere cast with a radius of " + std::to_string(radius) + " is refused");
    return false;
  }
  syncPoses();
  const Vector3 dir = glm::normalize(ray.direction);
  const float reach = std::min(maxDistance, kRayReach);
  const btVector3 from = bt(ray.origin), to = bt(ray.origin + dir * reach);
  btSphereShape sphere(radius);
  SweepCallback cb(from, to);
  cb.hitTriggers = hitTriggers;
  world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                         btTransform(btQuaternion::getIdentity(), to), cb);
  if (!cb.hasHit()) return false;
  ColliderNative* c = colliderOf(cb.m_hitCollisionObject, cb.childIndex);
  if (!c) return false;
  hit = makeHit(cb.m_hitCollisionObject, c, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * reach);
  return true;
}

std::vector<Collider*> PhysicsWorld::Impl::overlapSphere(const Vector3& centre, float radius,
                                                         const std::function<bool(const Collider&)>& accept) {
  std::vector<Collider*> out;
  if (!finite(centre) || !std::isfinite(radius) || radius < 0.0f) {
    log::warning("an overlap sphere with a non-finite centre or radius is refused");
    return out;
  }
  syncPoses();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(centre)));
  OverlapCallback cb;
  cb.probe = &probe;
  if (accept) cb.accept = &accept;
  world->contactTest(&probe, cb);
  std::vector<ColliderNative*> list;
  for (ColliderNative* c : cb.found) {
    if (!accept || accept(*c->collider)) list.push_back(c);
  }
  std::sort(list.begin(), list.end(), [](auto* x, auto* y) { return x->serial < y->serial; });
  for (ColliderNative* c : list) out.push_back(c->collider);
  return out;
}

bool PhysicsWorld::Impl::shapePose(const ColliderNative& c, btCollisionObject*& object, btTransform& pose) const {
  if (!c.shape) return false;
  if (c.object) {
    object = c.object.get();
    pose = c.object->getWorldTransform();
    return true;
  }
  if (c.body && c.body->inWorld) {
    object = c.body->body.get();
    pose = c.body->body->getWorldTransform() * c.local;
    return true;
  }
  return false;
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
  return impl_->raycast(ray, hit, maxDistance, hitTriggers);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, bool hitTriggers) {
  return impl_->raycastAll(ray, maxDistance, hitTriggers);
}

bool PhysicsWorld::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, bool hitTriggers) {
  return impl_->sphereCast(ray, radius, hit, maxDistance, hitTriggers);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vector3& centre, float radius,
                                                   const std::function<bool(const Collider&)>& accept) {
  return impl_->overlapSphere(centre, radius, accept);
}

}  // namespace engine
