// Queries of the physics world: rays, all hits along a ray, sphere sweeps and overlaps.
#include "platform/physics/physics_world_impl.h"

namespace engine {

// The direction need not have unit length, as the callers normalize it after this check. The limit
// of 1e-12 is on the squared length, so a direction shorter than 1e-6 counts as zero. An infinite
// distance passes and NaN does not.
bool PhysicsWorld::Impl::validRay(const Ray& ray, float maxDistance, const char* what) const {
  if (!finite(ray.origin) || !finite(ray.direction) || glm::dot(ray.direction, ray.direction) < 1e-12f ||
      std::isnan(maxDistance)) {
    log::warning(std::string(what) + " with a non-finite or zero ray is refused");
    return false;
  }
  // A zero or negative distance finds nothing and gives no warning, unlike the refusals above.
  return maxDistance > 0.0f;
}

// The transform reported is the owning body's when there is one, so a hit on a child collider of a
// body names the body's object in hit.transform and the child itself in hit.collider.
RaycastHit PhysicsWorld::Impl::makeHit(const btCollisionObject* object, ColliderNative* c, const btVector3& point,
                                       const btVector3& normal, float distance) const {
  RaycastHit hit;
  hit.distance = distance;
  hit.point = glmv(point);
  // A zero normal is passed on unchanged, since normalizing it would divide by zero.
  hit.normal = glmv(normal.length2() > 0 ? normal.normalized() : normal);
  hit.collider = c->collider;
  BodyNative* owner = ownerBody(object);
  hit.rigidbody = owner ? owner->rb : nullptr;
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c->collider->transform();
  return hit;
}

namespace {

// The broadphase's walk along a ray, set up exactly as Bullet's own ray test sets it up (so the
// same objects come in the same order), collecting the objects the result callback wants.
struct RayCandidates : btBroadphaseRayCallback {
  btCollisionWorld::RayResultCallback& filter;
  btAlignedObjectArray<btCollisionObject*>& out;
  RayCandidates(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& f,
                btAlignedObjectArray<btCollisionObject*>& o)
      : filter(f), out(o) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along gets a huge inverse in place of a division by zero. A
      // unit direction of (0, 0, -1) gives inverses of (large, large, -1) and signs of (0, 0, 1).
      m_rayDirectionInverse[i] = dir[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0;
    }
    // The direction has unit length here, so this is the length of the segment, where the walk
    // must end.
    m_lambda_max = dir.dot(to - from);
  }
  // Only the bounds have been met at this point, so the object is kept as a candidate and its
  // shape is tested later. Returning true keeps the walk going.
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (filter.needsCollision(o->getBroadphaseHandle())) out.push_back(o);
    return true;
  }
};

// Where along from→to (0..1) the segment enters the box; a value above 1 when it misses.
btScalar entryFraction(const btVector3& from, const btVector3& to, const btVector3& lo, const btVector3& hi) {
  // Each axis narrows the range t0..t1 in which the segment is between that axis's two planes.
  // From x = 0 to x = 10 against a box spanning 4 to 6, the range becomes 0.4..0.6 and the result
  // is 0.4. A start inside the box gives 0, because t0 never drops below its first value.
  btScalar t0 = 0, t1 = 1;
  for (int i = 0; i < 3; ++i) {
    const btScalar d = to[i] - from[i];
    // A segment parallel to the planes crosses neither: it is between them all the way, and the
    // axis sets no limit, or it misses the box.
    if (d == btScalar(0)) {
      if (from[i] < lo[i] || from[i] > hi[i]) return 2;
      continue;
    }
    btScalar a = (lo[i] - from[i]) / d, b = (hi[i] - from[i]) / d;
    // A segment running towards lower coordinates meets the hi plane first, so the swap keeps a as
    // the entry and b as the exit.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return 2;
  }
  return t0;
}

// How far outside an object's bounds a ray test may still report its hit: the convex cast stops
// within a millimetre of the shape's margin, and the bounds already hold the margin.
constexpr btScalar kRayBoundsSlack = 0.01f;

}  // namespace

// A hit on an object lies inside the object's bounds (grown by the slack above), so its fraction
// is at least the fraction where the ray enters them: once a hit is nearer than an object's
// entry, that object cannot give a nearer one and is skipped. Each object is tested as Bullet's
// walk would test it, and of equal fractions the object Bullet's walk meets first is kept, as
// Bullet keeps it: the answer is the one rayTest gives, to the bit.
void PhysicsWorld::Impl::closestRayTest(const btVector3& from, const btVector3& to, RayCallback& cb) {
  rayCandidates.clear();
  RayCandidates walk(from, to, cb, rayCandidates);
  broadphase.rayTest(from, to, walk);
  rayOrder.clear();
  const btVector3 slack(kRayBoundsSlack, kRayBoundsSlack, kRayBoundsSlack);
  for (int i = 0; i < rayCandidates.size(); ++i) {
    const btCollisionObject* o = rayCandidates[i];
    btVector3 lo, hi;
    // The bounds come from the shape at its current transform, and the slack is added to both
    // corners below.
    o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
    rayOrder.push_back({entryFraction(from, to, lo - slack, hi + slack), i});
  }
  std::sort(rayOrder.begin(), rayOrder.end());
  btTransform fromTrans, toTrans;
  fromTrans.setIdentity();
  fromTrans.setOrigin(from);
  toTrans.setIdentity();
  toTrans.setOrigin(to);
  int bestIndex = -1;
  for (const auto& [entry, index] : rayOrder) {
    // The order is by entry, so the first object entered beyond the best hit ends the search for
    // all that follow: with a hit at 0.30, an entry at 0.35 stops it. An equal entry is still
    // tested, since it may tie. Until something is hit, even an object whose entry is 2 gets its
    // test.
    if (bestIndex >= 0 && entry > cb.m_closestHitFraction) break;
    // Nothing can be nearer than the start of the ray, so the other tests are spared.
    if (bestIndex >= 0 && cb.m_closestHitFraction == btScalar(0)) break;
    btCollisionObject* o = rayCandidates[index];
    // A fresh callback tests each object over the whole segment, not one already shortened by an
    // earlier hit, so that fractions compare exactly. The settings are copied by hand: one added
    // to RayCallback that affects the test must be copied here too.
    RayCallback one(from, to);
    one.hitTriggers = cb.hitTriggers;
    one.m_collisionFilterGroup = cb.m_collisionFilterGroup;
    one.m_collisionFilterMask = cb.m_collisionFilterMask;
    one.m_flags = cb.m_flags;
    btCollisionWorld::rayTestSingle(fromTrans, toTrans, o, o->getCollisionShape(), o->getWorldTransform(), one);
    if (!one.hasHit()) continue;
    // The tests run in entry order, so ties need the candidate index to restore the walk's order.
    // If candidates 5 and 2 both hit at 0.4, candidate 2 wins whichever is tested first.
    if (bestIndex < 0 || one.m_closestHitFraction < cb.m_closestHitFraction ||
        (one.m_closestHitFraction == cb.m_closestHitFraction && index < bestIndex)) {
      cb.m_closestHitFraction = one.m_closestHitFraction;
      cb.m_collisionObject = one.m_collisionObject;
      cb.m_hitNormalWorld = one.m_hitNormalWorld;
      cb.m_hitPointWorld = one.m_hitPointWorld;
      cb.childIndex = one.childIndex;
      bestIndex = index;
    }
  }
}

// The caller's hit is written only when the result is true; on a miss or a refused ray it keeps
// its old contents.
bool PhysicsWorld::Impl::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
  if (!validRay(ray, maxDistance, "a raycast")) return false;
  syncPoses();
  const Vector3 dir = glm::normalize(ray.direction);
  // The cap turns an infinite distance into a finite end point. Objects beyond kRayReach are not
  // found, whatever distance was asked for.
  const float reach = std::min(maxDistance, kRayReach);
  const btVector3 from = bt(ray.origin), to = bt(ray.origin + dir * reach);
  RayCallback cb(from, to);
  cb.hitTriggers = hitTriggers;
  closestRayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  ColliderNative* c = colliderOf(cb.m_collisionObject, cb.childIndex);
  if (!c) return false;
  float distance = cb.m_closestHitFraction * reach;
  refine(cb.m_collisionObject, ray.origin, dir, distance);
  hit = makeHit(cb.m_collisionObject, c, bt(ray.origin + dir * distance), cb.m_hitNormalWorld, distance);
  return true;
}

// One float fraction spread over a long ray gives a coarse distance, so the object is tested again
// on a short segment around the first answer. For a distance of 1000 the span is 1.5 and the
// segment runs from 998.5 to 1001.5; a fraction of 0.5 then gives 1000. If the second test misses,
// the first distance stands.
void PhysicsWorld::Impl::refine(const btCollisionObject* object, const Vector3& origin, const Vector3& dir,
                                float& distance) const {
  const float span = 0.5f + distance * 1e-3f;
  // Near the origin the segment is cut at 0, so it cannot start behind the ray and find something
  // there.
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
  // Every hit is wanted here, so this uses Bullet's own walk and not closestRayTest, which stops
  // early.
  world->rayTest(from, to, cb);
  std::vector<std::pair<std::uint64_t, RaycastHit>> hits;
  for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
    // The children array runs parallel to Bullet's result arrays, so one index i must serve them
    // all.
    ColliderNative* c = colliderOf(cb.m_collisionObjects[i], cb.children[static_cast<size_t>(i)]);
    if (!c) continue;
    float distance = cb.m_hitFractions[i] * reach;
    refine(cb.m_collisionObjects[i], ray.origin, dir, distance);
    hits.push_back({c->serial, makeHit(cb.m_collisionObjects[i], c, bt(ray.origin + dir * distance),
                                       cb.m_hitNormalWorld[i], distance)});
  }
  // Sorting waits until the distances are refined, as refining can change their order. Equal
  // distances fall back to the serial: hits at 3 (serial 9), 3 (serial 4) and 1 (serial 7) come
  // out as serials 7, 4, 9.
  std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
    return x.second.distance != y.second.distance ? x.second.distance < y.second.distance : x.first < y.first;
  });
  for (auto& h : hits) out.push_back(h.second);
  return out;
}

// The distance is how far the sphere's centre travels, while the point is where the surfaces
// touch. A sphere of radius 1 sent straight at a wall 5 away reports about 4. Unlike the ray
// queries, the result is not refined.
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
  // A radius of 0 is accepted and tested as a tiny sphere of 0.0001, which makes the query a point
  // test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe is never added to the world; it and its shape live on the stack for the length of
  // the contact test.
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
  // Ordering by serial makes the result independent of the order in which Bullet reports contacts.
  std::sort(list.begin(), list.end(), [](auto* x, auto* y) { return x->serial < y->serial; });
  for (ColliderNative* c : list) out.push_back(c->collider);
  return out;
}

// The object and pose are set only when the result is true. A collider with its own collision
// object uses that object's pose; one that is part of a body needs the body's pose combined with
// its local offset, and counts only while the body is in the world.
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

// The public queries need no sync beforehand: once the arguments pass their checks, Impl brings
// the poses up to date, so an object moved just before the call is found at its new place.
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
