#pragma once
// The simulation's own state, shared by the files of the physics world (physics_world.cpp:
// the world, stepping and pose sync; physics_bodies.cpp: bodies and colliders;
// physics_joints.cpp: constraints, springs and breaks; physics_contacts.cpp: pairing, contacts,
// triggers and their delivery; physics_pointer.cpp: pointer handlers on colliders;
// physics_queries.cpp: rays, sweeps and overlaps). Only these files include it: they are the
// ones that talk to Bullet.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/joint.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/spring_joint.h"

namespace engine {

namespace physics_detail {

struct BodyNative;

struct ColliderNative {
  PhysicsWorld* module = nullptr;
  Collider* collider = nullptr;
  std::uint64_t serial = 0;
  BodyNative* body = nullptr;  // the body whose shape or followers this collider is part of
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btCollisionObject> object;       // static scenery, a trigger or a body's follower
  btTransform local = btTransform::getIdentity();  // pose in the body's frame
  ShapeDesc::Kind kind = ShapeDesc::Box;
  bool trigger = false;
  bool dirty = true;
  float volume = 0.0f;
  std::uint64_t poseVersion = ~0ull;
  std::uint64_t listenStep = ~0ull;  // the step `listening` was found in
  bool listening = false;            // something on its object or body's object takes contact calls
  // What `listening` was last worked out from: the runtime's structure and the world's links of
  // colliders to bodies then. While both hold, the objects asked have the same components.
  std::uint64_t listenStructure = 0;
  std::uint64_t listenLinks = ~0ull;
};

struct BodyNative {
  PhysicsWorld* module = nullptr;
  const void* world = nullptr;
  Rigidbody* rb = nullptr;
  Transform* transform = nullptr;  // rb's, read and written at every step
  std::uint64_t serial = 0;
  int depth = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<ColliderNative*> parts;
  std::vector<ColliderNative*> followers;
  Vector3 com{0.0f};      // centre of mass from the object's origin, in the object's rotated frame
  Vector3 goodPos{0.0f};  // where the object was when it joined, for a transform that went bad first
  Quaternion goodRot{1, 0, 0, 0};
  bool dirty = true;
  bool inWorld = false;
  std::uint64_t poseVersion = ~0ull;
  bool movePending = false;
  btTransform moveTarget = btTransform::getIdentity();
  btVector3 preVelocity{0, 0, 0};
  Vector3 prevPos{0.0f}, curPos{0.0f};
  Quaternion prevRot{1, 0, 0, 0}, curRot{1, 0, 0, 0};
  bool written = false;  // moved by the last step
};

struct JointNative {
  PhysicsWorld* module = nullptr;
  Joint* joint = nullptr;
  std::uint64_t serial = 0;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  btJointFeedback feedback;
  BodyNative* own = nullptr;
  BodyNative* connected = nullptr;
  Rigidbody* connectedSeen = nullptr;
  bool built = false;
  bool dirty = true;
  bool orphaned = false;  // its connected body went away: it holds nothing until given another
  bool broken = false;
  bool distanceSpring = false;
  btVector3 springLocalOwn{0, 0, 0};
  btVector3 springLocalConnected{0, 0, 0};  // in the connected body's frame, or the world
  btVector3 force{0, 0, 0}, torque{0, 0, 0};
  JointDesc applied;  // what the constraint was last set to
};

// The state the world keeps behind each component, which the components hold opaquely.
struct Access {
  static BodyNative* native(const Rigidbody& c) { return c.native_; }
  static ColliderNative* native(const Collider& c) { return c.native_; }
  static JointNative* native(const Joint& c) { return c.native_; }
  static void setNative(Rigidbody& c, BodyNative* n) { c.native_ = n; }
  static void setNative(Collider& c, ColliderNative* n) { c.native_ = n; }
  static void setNative(Joint& c, JointNative* n) { c.native_ = n; }
  // What the component keeps until the world has built its body: the motion it starts with.
  static Vector3 keptVelocity(const Rigidbody& c) { return c.velocity_; }
  static Vector3 keptAngularVelocity(const Rigidbody& c) { return c.angularVelocity_; }
};

}  // namespace physics_detail

using physics_detail::BodyNative;
using physics_detail::ColliderNative;
using physics_detail::JointNative;

template <class C>
auto* nativeOf(const C& c) {
  return physics_detail::Access::native(c);
}
template <class C, class N>
void setNativeOf(C& c, N n) {
  physics_detail::Access::setNative(c, n);
}

namespace physics_detail {

inline constexpr int kBodyTag = 1;
inline constexpr int kColliderTag = 2;
inline constexpr float kRayReach = 1000.0f;     // what an unbounded query reaches
inline constexpr float kTouchDistance = 0.01f;  // contacts closer than this count as touching
inline constexpr float kUnbreakable = 3.0e38f;
inline constexpr float kStopErp = 0.8f;  // break limits at or above this never break
inline constexpr btScalar kPi = SIMD_PI;

inline btVector3 bt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 glmv(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion glmq(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
inline bool finite(const btTransform& t) {
  const btVector3& o = t.getOrigin();
  const btQuaternion q = t.getRotation();
  return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.w());
}

inline float combine(float a, float b, PhysicMaterialCombine ma, PhysicMaterialCombine mb) {
  switch (std::max(ma, mb)) {
    case PhysicMaterialCombine::Average: return 0.5f * (a + b);
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return a;
}

inline ColliderNative* colliderOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<ColliderNative*>(shape->getUserPointer()) : nullptr;
}

// The collider a contact or hit names: a child of a body's compound by index, or the object's
// only shape.
inline ColliderNative* colliderOf(const btCollisionObject* object, int childIndex) {
  const btCollisionShape* root = object->getCollisionShape();
  if (root->isCompound()) {
    auto* compound = static_cast<const btCompoundShape*>(root);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return colliderOfShape(compound->getChildShape(childIndex));
  }
  return colliderOfShape(root);
}

inline BodyNative* ownerBody(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyTag) return static_cast<BodyNative*>(object->getUserPointer());
  if (object->getUserIndex() == kColliderTag) return static_cast<ColliderNative*>(object->getUserPointer())->body;
  return nullptr;
}

inline bool ours(const btCollisionObject* object) {
  return object->getUserIndex() == kBodyTag || object->getUserIndex() == kColliderTag;
}

inline bool isTriggerObject(const btCollisionObject* object) {
  return object->getUserIndex() == kColliderTag && static_cast<ColliderNative*>(object->getUserPointer())->trigger;
}

// Friction and bounciness per contact, from the two colliders' materials.
inline bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) {
  ColliderNative* a = colliderOfShape(w0->getCollisionShape());
  if (!a) a = colliderOf(w0->getCollisionObject(), index0);
  ColliderNative* b = colliderOfShape(w1->getCollisionShape());
  if (!b) b = colliderOf(w1->getCollisionObject(), index1);
  if (!a || !b) return true;
  const PhysicMaterial& ma = a->collider->material();
  const PhysicMaterial& mb = b->collider->material();
  cp.m_combinedFriction = combine(ma.dynamicFriction, mb.dynamicFriction, ma.frictionCombine, mb.frictionCombine);
  cp.m_combinedRestitution = combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
  return true;
}

// Only components whose type takes a collision or trigger call listen: an object holding nothing
// else (colliders, bodies, joints, renderers, sounds ...) needs no Collision built for it.
inline bool listens(const GameObject& g) {
  for (const auto& c : g.components()) {
    if (c->type().hooks & kHookContacts) return true;
  }
  return false;
}

inline int depthOf(const GameObject& g) {
  int d = 0;
  for (const GameObject* p = g.parent(); p; p = p->parent()) ++d;
  return d;
}

// Objects are destroyed only at the end of the frame, so while calls are delivered a component
// list can only grow; walking it by index sees every component that was there.
template <class F>
inline void callComponents(GameObject& g, F&& call, bool enabledOnly) {
  const size_t count = g.components().size();
  for (size_t i = 0; i < count && i < g.components().size(); ++i) {
    Component* c = g.components()[i].get();
    if (c->isBeingDestroyed()) continue;
    if (enabledOnly && !c->isActiveAndEnabled()) continue;
    call(*c);
  }
}

}  // namespace physics_detail

// The helpers above read as the simulation's own words in the files that share them.
using namespace physics_detail;  // NOLINT(google-build-using-namespace)

struct PhysicsWorld::Impl {
  struct Filter : btOverlapFilterCallback {
    Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return impl->shouldPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                              static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
  };
  // Pairs are forgotten as soon as either collider leaves the world, so they hold plain pointers.
  struct PairState {
    ColliderNative* a = nullptr;
    ColliderNative* b = nullptr;
    bool trigger = false;
  };
  // What a pair that someone listens to carries to its event.
  struct PairDetail {
    std::vector<ContactPoint> contacts;   // seen from a
    btVector3 impulse{0, 0, 0};           // on a
    btVector3 relativeVelocity{0, 0, 0};  // a minus b
  };
  // A pair found touching in this step; small, since a pile has thousands and they are sorted.
  struct PairContact {
    ColliderNative* a = nullptr;
    ColliderNative* b = nullptr;
    bool trigger = false;
    bool wanted = false;       // someone listens on either side
    std::uint32_t detail = 0;  // its PairDetail in `details` plus one, or none
  };
  enum class Phase { Enter, Stay, Exit };
  // Delivered in the same frame as they are found, before any object can be freed.
  struct ContactEvent {
    Phase phase;
    bool trigger;
    Collider* a;
    Collider* b;
    Rigidbody* bodyA;
    Rigidbody* bodyB;
    std::vector<ContactPoint> contacts;
    Vector3 impulse{0.0f};
    Vector3 relativeVelocity{0.0f};
  };
  struct BreakEvent {
    Ref<Joint> joint;
    float force;
  };
  // Bullet's default pools hold 4096 contact manifolds and collision algorithms, 4.4 MiB made
  // at every world's start; a level has a few dozen bodies, and a pool that runs out falls back
  // to the heap.
  static btDefaultCollisionConstructionInfo poolSizes();
  Runtime& rt;
  // Soft bodies (src/platform/softbody/) collide against this world's shapes through its
  // dispatcher, which needs the soft-body collision algorithms.
  btSoftBodyRigidBodyCollisionConfiguration config{poolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  Filter filter;
  std::vector<std::unique_ptr<BodyNative>> bodies;
  // in the order they joined
  std::vector<BodyNative*> writeOrder;
  // parents before children, then by serial
  std::vector<std::unique_ptr<ColliderNative>> colliders;
  // in the order they joined
  std::vector<std::unique_ptr<JointNative>> joints;
  std::vector<std::unique_ptr<ColliderNative>> retired;
  // freed once no body shape uses them
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
  std::vector<std::unique_ptr<btTriangleIndexVertexArray>> retiredMeshes;
  std::vector<std::vector<btScalar>> retiredMeshData;
  std::vector<std::vector<int>> retiredMeshIndices;
  std::uint64_t nextSerial = 1;
  bool structureDirty = true;
  std::uint64_t bodyLinks = 0;  // moves on whenever a collider is given another body, or none
  bool reorder = false;
  bool anyInterpolation = false;
  double stepSeconds = 0.0;
  // wall time inside Bullet's step, for the benchmarks
  std::uint64_t shapesFreed = 0;
  // Ignored pairs by collider instance ids, low first, with the colliders themselves: a pair is
  // dropped once either collider is gone, or a session of many levels would pile them up.
  struct IgnoredPair {
    Ref<Collider> a, b;
  };
  std::map<std::pair<std::uint64_t, std::uint64_t>, IgnoredPair> ignored;
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  std::vector<std::pair<PairKey, PairState>> touching;
  // sorted by key
  // The contact pass's own lists, kept from step to step so that a pile allocates nothing.
  std::vector<std::pair<PairKey, PairContact>> found;
  std::vector<PairDetail> details;
  std::vector<std::pair<PairKey, PairState>> nextTouching;
  std::vector<ContactEvent> events;
  std::vector<BreakEvent> breaks;
  Ref<GameObject> pressed;
  explicit Impl(Runtime& r);
  ~Impl();

  // --- pairing ----------------------------------------------------------------------------------
  bool shouldPair(const btCollisionObject* o0, const btCollisionObject* o1) const;
  // A body's parts, or an object's own collider (held in `single`).
  std::span<ColliderNative* const> collidersOf(const btCollisionObject* o, ColliderNative*& single) const;
  bool allIgnored(const btCollisionObject* o0, const btCollisionObject* o1) const;
  static std::pair<std::uint64_t, std::uint64_t> idPair(const Collider& a, const Collider& b);
  bool isIgnored(const Collider& a, const Collider& b) const;

  // --- colliders --------------------------------------------------------------------------------
  BodyNative* bodyFor(const Collider& c) const;
  bool owns(const BodyNative* b) const;
  // Builds the collider's shape at its object's current scale; false (with a warning) for a
  // shape that would have no size.
  bool buildShape(ColliderNative& c);
  bool buildMesh(ColliderNative& c, const ShapeDesc& d, const Vector3& scale);
  // The collider's shape pose in the world: its object's pose shifted by its centre.
  btTransform colliderPose(const ColliderNative& c) const;
  void removeObject(ColliderNative& c);
  // An own collision object: static scenery, or a trigger or mesh following its body.
  void addObject(ColliderNative& c, bool follower);

  // --- bodies -----------------------------------------------------------------------------------
  btTransform bodyFrame(const BodyNative& b) const;
  void rebuildBody(BodyNative& b);
  btVector3 inertiaOf(const BodyNative& b, float mass) const;
  void applySettings(BodyNative& b);
  void sortBodies();

  // --- joints -----------------------------------------------------------------------------------
  void destroyConstraint(JointNative& j);
  BodyNative* ownBodyOf(const Joint& joint) const;
  void buildJoint(JointNative& j);
  static void askFeedback(JointNative& j);
  // The constraint measures its angles as those of the first body relative to the second: the
  // joint's own angles with their signs turned round.
  static void applyAxes(JointNative& j, const JointDesc& desc);
  void removeJointsOf(BodyNative& b);

  // --- synchronisation ---------------------------------------------------------------------------
  // Builds what components changed since the last call.
  void sync();
  // Follows what game code moved: bodies and scenery whose transforms changed, kinematic moves.
  void syncPoses();
  void teleport(BodyNative& b, const btTransform& frame);
  // Puts the body's object where the simulation has the body.
  void writePose(BodyNative& b);

  // --- stepping ---------------------------------------------------------------------------------
  void step(float dt);
  void prepareJoint(JointNative& j, float);
  static bool sameDrives(const JointDesc& a, const JointDesc& b);
  void applySpring(JointNative& j);
  void checkBreaks(float);

  // --- contacts ---------------------------------------------------------------------------------
  void collectContacts();
  void exitEvent(const PairState& s);
  // Found once a step, so that a component added during the frame hears from the next step on.
  bool listening(ColliderNative& c) const;
  static Rigidbody* attachedOf(const ColliderNative& c);
  btVector3 velocityOf(const ColliderNative* c) const;
  void forgetDestroyedIgnores();
  void forgetPairs(const ColliderNative& c);

  // --- delivery ---------------------------------------------------------------------------------
  void deliver();
  void deliverSide(const ContactEvent& e, Collider& self, Rigidbody* selfBody, Collider& other, Rigidbody* otherBody,
                   bool mirrored);
  void interpolate();

  // --- pointer ----------------------------------------------------------------------------------
  void pointer();

  // --- queries ----------------------------------------------------------------------------------
  struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    bool hitTriggers = true;
    int childIndex = -1;
    RayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
      m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (!ours(o)) return false;
      return (hitTriggers || !isTriggerObject(o)) && ClosestRayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
  };
  struct AllRayCallback : btCollisionWorld::AllHitsRayResultCallback {
    bool hitTriggers = true;
    std::vector<int> children;
    AllRayCallback(const btVector3& from, const btVector3& to) : AllHitsRayResultCallback(from, to) {
      m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (!ours(o)) return false;
      return (hitTriggers || !isTriggerObject(o)) && AllHitsRayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      children.push_back(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
      return AllHitsRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
  };
  // The nearest hit along a ray, as Bullet's rayTest with `cb` gives it: the objects whose
  // bounds the ray crosses are tested nearest bounds first, and those whose bounds start beyond
  // the nearest hit so far are not tested at all.
  void closestRayTest(const btVector3& from, const btVector3& to, RayCallback& cb);
  std::vector<std::pair<btScalar, int>> rayOrder;  // kept between rays: no allocation per ray
  btAlignedObjectArray<btCollisionObject*> rayCandidates;
  bool validRay(const Ray& ray, float maxDistance, const char* what) const;
  RaycastHit makeHit(const btCollisionObject* object, ColliderNative* c, const btVector3& point,
                     const btVector3& normal, float distance) const;
  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers);
  // A long ray loses precision in its hit fraction; a short second ray around the first hit
  // gives the distance to within float rounding of the shape itself.
  void refine(const btCollisionObject* object, const Vector3& origin, const Vector3& dir, float& distance) const;
  std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, bool hitTriggers);
  struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    bool hitTriggers = true;
    int childIndex = -1;
    SweepCallback(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (!ours(o)) return false;
      return (hitTriggers || !isTriggerObject(o)) && ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      if (r.m_hitFraction <= 1e-6f) return m_closestHitFraction;  // overlapping at the start
      if (r.m_hitFraction < m_closestHitFraction) {
        childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      }
      return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
  };
  bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, bool hitTriggers);
  struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::set<ColliderNative*> found;
    const std::function<bool(const Collider&)>* accept = nullptr;  // null: every collider
    // An object none of whose colliders is accepted is not tested against the sphere at all.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      if (!ContactResultCallback::needsCollision(proxy)) return false;
      if (!accept) return true;
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (object->getUserIndex() == kBodyTag) {
        const auto* body = static_cast<const BodyNative*>(object->getUserPointer());
        return std::any_of(body->parts.begin(), body->parts.end(),
                           [&](const ColliderNative* c) { return c->collider && (*accept)(*c->collider); });
      }
      if (object->getUserIndex() == kColliderTag) {
        const auto* c = static_cast<const ColliderNative*>(object->getUserPointer());
        return c->collider && (*accept)(*c->collider);
      }
      return true;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
      if (cp.getDistance() > 1e-4f) return 0;
      const bool first = w0->getCollisionObject() != probe;
      const btCollisionObjectWrapper* w = first ? w0 : w1;
      ColliderNative* c = colliderOfShape(w->getCollisionShape());
      if (!c) c = colliderOf(w->getCollisionObject(), first ? index0 : index1);
      if (c) found.insert(c);
      return 0;
    }
  };
  std::vector<Collider*> overlapSphere(const Vector3& centre, float radius,
                                       const std::function<bool(const Collider&)>& accept);
  // Where a collider's shape is now, whether it is a body part or an object of its own.
  bool shapePose(const ColliderNative& c, btCollisionObject*& object, btTransform& pose) const;
};

}  // namespace engine
