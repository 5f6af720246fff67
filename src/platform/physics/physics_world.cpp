// The simulation behind the physics components. This is the only file that talks to Bullet:
// components describe themselves in engine terms and the world turns that into bodies,
// shapes and constraints, steps them one fixed step at a time and reports back.
#include "platform/physics/physics_world.h"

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
};

struct BodyNative {
  PhysicsWorld* module = nullptr;
  const void* world = nullptr;
  Rigidbody* rb = nullptr;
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

}  // namespace physics_detail

using physics_detail::BodyNative;
using physics_detail::ColliderNative;
using physics_detail::JointNative;

namespace {

constexpr int kBodyTag = 1;
constexpr int kColliderTag = 2;
constexpr float kRayReach = 1000.0f;     // what an unbounded query reaches
constexpr float kTouchDistance = 0.01f;  // contacts closer than this count as touching
constexpr float kUnbreakable = 3.0e38f;
constexpr float kStopErp = 0.8f;  // break limits at or above this never break
constexpr btScalar kPi = SIMD_PI;

btVector3 bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 glmv(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion glmq(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
bool finite(const btTransform& t) {
  const btVector3& o = t.getOrigin();
  const btQuaternion q = t.getRotation();
  return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.w());
}

float combine(float a, float b, PhysicMaterialCombine ma, PhysicMaterialCombine mb) {
  switch (std::max(ma, mb)) {
    case PhysicMaterialCombine::Average: return 0.5f * (a + b);
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return a;
}

ColliderNative* colliderOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<ColliderNative*>(shape->getUserPointer()) : nullptr;
}

// The collider a contact or hit names: a child of a body's compound by index, or the object's
// only shape.
ColliderNative* colliderOf(const btCollisionObject* object, int childIndex) {
  const btCollisionShape* root = object->getCollisionShape();
  if (root->isCompound()) {
    auto* compound = static_cast<const btCompoundShape*>(root);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return colliderOfShape(compound->getChildShape(childIndex));
  }
  return colliderOfShape(root);
}

BodyNative* ownerBody(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyTag) return static_cast<BodyNative*>(object->getUserPointer());
  if (object->getUserIndex() == kColliderTag) return static_cast<ColliderNative*>(object->getUserPointer())->body;
  return nullptr;
}

bool ours(const btCollisionObject* object) {
  return object->getUserIndex() == kBodyTag || object->getUserIndex() == kColliderTag;
}

bool isTriggerObject(const btCollisionObject* object) {
  return object->getUserIndex() == kColliderTag && static_cast<ColliderNative*>(object->getUserPointer())->trigger;
}

// Friction and bounciness per contact, from the two colliders' materials.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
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
bool listens(const GameObject& g) {
  for (const auto& c : g.components()) {
    if (c->type().hooks & kHookContacts) return true;
  }
  return false;
}

int depthOf(const GameObject& g) {
  int d = 0;
  for (const GameObject* p = g.parent(); p; p = p->parent()) ++d;
  return d;
}

// Objects are destroyed only at the end of the frame, so while calls are delivered a component
// list can only grow; walking it by index sees every component that was there.
template <class F>
void callComponents(GameObject& g, F&& call, bool enabledOnly) {
  const size_t count = g.components().size();
  for (size_t i = 0; i < count && i < g.components().size(); ++i) {
    Component* c = g.components()[i].get();
    if (c->isBeingDestroyed()) continue;
    if (enabledOnly && !c->isActiveAndEnabled()) continue;
    call(*c);
  }
}

}  // namespace

// --- the world ----------------------------------------------------------------------------------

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
  struct PairContact {
    ColliderNative* a = nullptr;
    ColliderNative* b = nullptr;
    bool trigger = false;
    bool wanted = false;                  // someone listens on either side
    std::vector<ContactPoint> contacts;   // seen from a
    btVector3 impulse{0, 0, 0};           // on a
    btVector3 relativeVelocity{0, 0, 0};  // a minus b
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
  static btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
  }

  Runtime& rt;
  // Soft bodies (src/platform/softbody/) collide against this world's shapes through its
  // dispatcher, which needs the soft-body collision algorithms.
  btSoftBodyRigidBodyCollisionConfiguration config{poolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  Filter filter;

  std::vector<std::unique_ptr<BodyNative>> bodies;         // in the order they joined
  std::vector<BodyNative*> writeOrder;                     // parents before children, then by serial
  std::vector<std::unique_ptr<ColliderNative>> colliders;  // in the order they joined
  std::vector<std::unique_ptr<JointNative>> joints;
  std::vector<std::unique_ptr<ColliderNative>> retired;  // freed once no body shape uses them
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
  std::vector<std::unique_ptr<btTriangleIndexVertexArray>> retiredMeshes;
  std::vector<std::vector<btScalar>> retiredMeshData;
  std::vector<std::vector<int>> retiredMeshIndices;
  std::uint64_t nextSerial = 1;
  bool structureDirty = true;
  bool reorder = false;
  bool anyInterpolation = false;
  double stepSeconds = 0.0;  // wall time inside Bullet's step, for the benchmarks
  std::uint64_t shapesFreed = 0;

  // Ignored pairs by collider instance ids, low first, with the colliders themselves: a pair is
  // dropped once either collider is gone, or a session of many levels would pile them up.
  struct IgnoredPair {
    Ref<Collider> a, b;
  };
  std::map<std::pair<std::uint64_t, std::uint64_t>, IgnoredPair> ignored;
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  std::vector<std::pair<PairKey, PairState>> touching;  // sorted by key
  std::vector<ContactEvent> events;
  std::vector<BreakEvent> breaks;
  Ref<GameObject> pressed;

  explicit Impl(Runtime& r) : rt(r) {
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
    world->setGravity(btVector3(0, -9.81f, 0));
    filter.impl = this;
    world->getPairCache()->setOverlapFilterCallback(&filter);
    gContactAddedCallback = combineMaterials;
  }

  ~Impl() {
    for (auto& j : joints) {
      destroyConstraint(*j);
      j->joint->setNative(nullptr);
    }
    for (auto& c : colliders) {
      removeObject(*c);
      c->collider->setNative(nullptr);
    }
    for (auto& b : bodies) {
      if (b->inWorld) world->removeRigidBody(b->body.get());
      b->rb->setNative(nullptr);
    }
    world.reset();
  }

  // --- pairing ----------------------------------------------------------------------------------

  bool shouldPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
    BodyNative* b0 = ownerBody(o0);
    BodyNative* b1 = ownerBody(o1);
    if (!b0 && !b1) return false;
    if (b0 == b1) return false;
    const bool trigger = isTriggerObject(o0) || isTriggerObject(o1);
    const bool dynamic0 = o0->getUserIndex() == kBodyTag && !b0->rb->isKinematic();
    const bool dynamic1 = o1->getUserIndex() == kBodyTag && !b1->rb->isKinematic();
    if (!trigger && !dynamic0 && !dynamic1) return false;
    return ignored.empty() || !allIgnored(o0, o1);
  }

  std::vector<ColliderNative*> collidersOf(const btCollisionObject* o) const {
    if (o->getUserIndex() == kBodyTag) return static_cast<BodyNative*>(o->getUserPointer())->parts;
    return {static_cast<ColliderNative*>(o->getUserPointer())};
  }

  bool allIgnored(const btCollisionObject* o0, const btCollisionObject* o1) const {
    const auto list0 = collidersOf(o0);
    const auto list1 = collidersOf(o1);
    if (list0.empty() || list1.empty()) return false;
    for (ColliderNative* a : list0) {
      for (ColliderNative* b : list1) {
        if (!isIgnored(*a->collider, *b->collider)) return false;
      }
    }
    return true;
  }

  static std::pair<std::uint64_t, std::uint64_t> idPair(const Collider& a, const Collider& b) {
    return std::minmax(a.instanceId(), b.instanceId());
  }
  bool isIgnored(const Collider& a, const Collider& b) const { return ignored.count(idPair(a, b)) != 0; }

  // --- colliders --------------------------------------------------------------------------------

  BodyNative* bodyFor(const Collider& c) const {
    for (const GameObject* g = &c.gameObject(); g; g = g->parent()) {
      for (const auto& comp : g->components()) {
        auto* rb = dynamic_cast<Rigidbody*>(comp.get());
        if (rb && rb->native() && owns(rb->native())) return rb->native();
      }
    }
    return nullptr;
  }

  bool owns(const BodyNative* b) const { return b->world == this; }

  // Builds the collider's shape at its object's current scale; false (with a warning) for a
  // shape that would have no size.
  bool buildShape(ColliderNative& c) {
    // The old shape may still be part of a body until that body is rebuilt.
    if (c.shape) retiredShapes.push_back(std::move(c.shape));
    if (c.meshArray) retiredMeshes.push_back(std::move(c.meshArray));
    retiredMeshData.push_back(std::move(c.meshVertices));
    retiredMeshIndices.push_back(std::move(c.meshIndices));
    const ShapeDesc d = c.collider->shape();
    const Vector3 s = glm::abs(c.collider->transform().lossyScale());
    const std::string who = "'" + c.collider->gameObject().name() + "'";
    c.kind = d.kind;
    switch (d.kind) {
      case ShapeDesc::Box: {
        const Vector3 half = glm::abs(d.size * s) * 0.5f;
        if (!finite(half) || std::min({half.x, half.y, half.z}) <= 0.0f) {
          log::warning("box collider on " + who + " has no size; it is left out of the world");
          return false;
        }
        auto box = std::make_unique<btBoxShape>(bt(half));
        box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));  // keeps thin boxes whole
        c.volume = 8.0f * half.x * half.y * half.z;
        c.shape = std::move(box);
        break;
      }
      case ShapeDesc::Sphere: {
        const float r = d.radius * std::max({s.x, s.y, s.z});
        if (!std::isfinite(r) || r <= 0.0f) {
          log::warning("sphere collider on " + who + " has no size; it is left out of the world");
          return false;
        }
        c.volume = 4.0f / 3.0f * kPi * r * r * r;
        c.shape = std::make_unique<btSphereShape>(r);
        break;
      }
      case ShapeDesc::Capsule: {
        const int axis = std::clamp(d.direction, 0, 2);
        const float r = d.radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        const float h = d.height * s[axis];
        if (!std::isfinite(r) || !std::isfinite(h) || r <= 0.0f) {
          log::warning("capsule collider on " + who + " has no size; it is left out of the world");
          return false;
        }
        const float cylinder = std::max(0.0f, h - 2.0f * r);
        c.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
        if (axis == 0)
          c.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (axis == 1)
          c.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        else
          c.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        break;
      }
      case ShapeDesc::Mesh: {
        if (!buildMesh(c, d, s)) {
          // One still waiting for its first mesh (set from code) is left out without a word.
          const bool given = (d.vertices && !d.vertices->empty()) || (d.indices && !d.indices->empty());
          if (given) log::warning("mesh collider on " + who + " has no triangles; it is left out of the world");
          return false;
        }
        break;
      }
    }
    c.shape->setUserPointer(&c);
    return true;
  }

  bool buildMesh(ColliderNative& c, const ShapeDesc& d, const Vector3& scale) {
    c.meshVertices.clear();
    c.meshIndices.clear();
    if (!d.vertices || !d.indices) return false;
    const auto& v = *d.vertices;
    const auto& idx = *d.indices;
    for (const Vector3& p : v) {
      const Vector3 q = p * scale;
      c.meshVertices.insert(c.meshVertices.end(), {q.x, q.y, q.z});
    }
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const unsigned a = idx[i], b = idx[i + 1], e = idx[i + 2];
      if (a >= v.size() || b >= v.size() || e >= v.size()) continue;
      const Vector3 n = glm::cross(v[b] - v[a], v[e] - v[a]);
      if (!finite(n) || glm::dot(n, n) <= 1e-14f) continue;  // degenerate triangles give no normal
      c.meshIndices.insert(c.meshIndices.end(), {int(a), int(b), int(e)});
    }
    if (c.meshIndices.empty()) return false;
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(c.meshIndices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(c.meshIndices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(v.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(c.meshVertices.data());
    mesh.m_vertexStride = 3 * sizeof(btScalar);
    c.meshArray = std::make_unique<btTriangleIndexVertexArray>();
    c.meshArray->addIndexedMesh(mesh, PHY_INTEGER);
    c.shape = std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true);
    c.volume = 0.0f;
    return true;
  }

  // The collider's shape pose in the world: its object's pose shifted by its centre.
  btTransform colliderPose(const ColliderNative& c) const {
    const Transform& t = c.collider->transform();
    const Vector3 centre = c.collider->shape().center * t.lossyScale();
    return btTransform(bt(t.rotation()), bt(t.position() + t.rotation() * centre));
  }

  void removeObject(ColliderNative& c) {
    if (c.object) world->removeCollisionObject(c.object.get());
    c.object.reset();
  }

  // An own collision object: static scenery, or a trigger or mesh following its body.
  void addObject(ColliderNative& c, bool follower) {
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserIndex(kColliderTag);
    c.object->setUserPointer(&c);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= follower ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    if (follower) c.object->setActivationState(DISABLE_DEACTIVATION);
    c.object->setWorldTransform(follower ? c.body->body->getWorldTransform() * c.local : colliderPose(c));
    c.object->setFriction(c.collider->material().dynamicFriction);
    world->addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c.poseVersion = c.collider->transform().poseVersion();
  }

  // --- bodies -----------------------------------------------------------------------------------

  btTransform bodyFrame(const BodyNative& b) const {
    const Transform& t = b.rb->transform();
    return btTransform(bt(t.rotation()), bt(t.position() + t.rotation() * b.com));
  }

  void rebuildBody(BodyNative& b) {
    b.dirty = false;
    for (ColliderNative* f : b.followers) removeObject(*f);
    b.parts.clear();
    b.followers.clear();
    for (auto& c : colliders) {
      if (c->body != &b || !c->shape) continue;
      (c->trigger || c->kind == ShapeDesc::Mesh ? b.followers : b.parts).push_back(c.get());
    }
    Transform& t = b.rb->transform();
    if (!finite(t.position()) || !finite(t.rotation())) {
      log::warning("'" + b.rb->gameObject().name() + "' has a non-finite pose; it is put back where it joined");
      t.setPositionAndRotation(b.goodPos, b.goodRot);
    }
    const btTransform objectPose(bt(t.rotation()), bt(t.position()));
    const btTransform toObject = objectPose.inverse();
    float volume = 0.0f;
    btVector3 weighted(0, 0, 0);
    for (ColliderNative* c : b.parts) {
      c->local = toObject * colliderPose(*c);
      const float v = std::max(c->volume, 1e-9f);
      weighted += c->local.getOrigin() * v;
      volume += v;
    }
    b.com = volume > 0.0f ? glmv(weighted / volume) : Vector3(0.0f);
    const btTransform comShift(btQuaternion::getIdentity(), bt(b.com));
    for (ColliderNative* c : b.parts) c->local = comShift.inverse() * c->local;
    for (ColliderNative* c : b.followers) c->local = comShift.inverse() * toObject * colliderPose(*c);

    btCollisionShape* shape = nullptr;
    b.compound.reset();
    if (b.parts.size() == 1 && b.parts[0]->local.getRotation().getAngle() < 1e-4f &&
        b.parts[0]->local.getOrigin().length2() < 1e-10f) {
      shape = b.parts[0]->shape.get();
    } else if (!b.parts.empty()) {
      b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
      for (ColliderNative* c : b.parts) b.compound->addChildShape(c->local, c->shape.get());
      shape = b.compound.get();
    } else {
      if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
      shape = b.empty.get();
    }

    if (b.inWorld) world->removeRigidBody(b.body.get());
    if (!b.body) {
      btRigidBody::btRigidBodyConstructionInfo info(b.rb->mass(), nullptr, shape);
      b.body = std::make_unique<btRigidBody>(info);
      b.body->setUserIndex(kBodyTag);
      b.body->setUserPointer(&b);
      b.body->setLinearVelocity(bt(b.rb->velocity()));
      b.body->setAngularVelocity(bt(b.rb->angularVelocity()));
    } else {
      b.body->setCollisionShape(shape);
    }
    const btTransform frame = bodyFrame(b);
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    b.poseVersion = t.poseVersion();
    b.curPos = b.prevPos = t.position();
    b.curRot = b.prevRot = t.rotation();
    applySettings(b);
    world->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
    for (ColliderNative* f : b.followers) addObject(*f, true);
    for (auto& j : joints) {
      if (j->own == &b || j->connected == &b || !j->built) j->dirty = true;
    }
  }

  btVector3 inertiaOf(const BodyNative& b, float mass) const {
    if (b.parts.empty()) return btVector3(1, 1, 1) * (mass / 6.0f);
    if (b.parts.size() == 1 && !b.compound) {
      btVector3 inertia;
      b.parts[0]->shape->calculateLocalInertia(mass, inertia);
      return inertia;
    }
    // Each part's share of the mass goes by its volume; parts are moved to the centre of mass
    // with the parallel-axis rule, and the diagonal of the sum is kept.
    float volume = 0.0f;
    for (ColliderNative* c : b.parts) volume += std::max(c->volume, 1e-9f);
    btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (ColliderNative* c : b.parts) {
      const float m = mass * std::max(c->volume, 1e-9f) / volume;
      btVector3 local;
      c->shape->calculateLocalInertia(m, local);
      const btMatrix3x3 r(c->local.getRotation());
      const btMatrix3x3 rotated = r.scaled(local) * r.transpose();
      const btVector3 d = c->local.getOrigin();
      const btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(),
                              d.dot(d) - d.y() * d.y(), -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(),
                              d.dot(d) - d.z() * d.z());
      for (int i = 0; i < 3; ++i) sum[i] += rotated[i] + shift[i] * m;
    }
    return btVector3(sum[0][0], sum[1][1], sum[2][2]);
  }

  void applySettings(BodyNative& b) {
    btRigidBody& body = *b.body;
    const Rigidbody& rb = *b.rb;
    if (rb.isKinematic()) {
      body.setMassProps(0, btVector3(0, 0, 0));
      body.setActivationState(DISABLE_DEACTIVATION);
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
      body.setMassProps(rb.mass(), inertiaOf(b, rb.mass()));
      if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    }
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (rb.isKinematic())
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else
      flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    const int freeze = rb.constraints();
    body.setLinearFactor(btVector3(freeze & kFreezePositionX ? 0 : 1, freeze & kFreezePositionY ? 0 : 1,
                                   freeze & kFreezePositionZ ? 0 : 1));
    body.setAngularFactor(btVector3(freeze & kFreezeRotationX ? 0 : 1, freeze & kFreezeRotationY ? 0 : 1,
                                    freeze & kFreezeRotationZ ? 0 : 1));
    body.setDamping(0, 0);  // drag is applied by the step itself, so that values above 1 mean something
    const float sleepSpeed = std::sqrt(2.0f * std::max(rb.sleepThreshold(), 0.0f));
    body.setSleepingThresholds(sleepSpeed, sleepSpeed);
    if (rb.useGravity()) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(world->getGravity());
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
    if (b.inWorld) body.activate(true);
  }

  void sortBodies() {
    writeOrder.clear();
    for (auto& b : bodies) {
      b->depth = depthOf(b->rb->gameObject());
      writeOrder.push_back(b.get());
    }
    std::stable_sort(writeOrder.begin(), writeOrder.end(), [](const auto* x, const auto* y) {
      return x->depth != y->depth ? x->depth < y->depth : x->serial < y->serial;
    });
    reorder = false;
  }

  // --- joints -----------------------------------------------------------------------------------

  void destroyConstraint(JointNative& j) {
    if (j.constraint) world->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.built = false;
    j.own = j.connected = nullptr;
  }

  BodyNative* ownBodyOf(const Joint& joint) const {
    auto* rb = joint.getComponent<Rigidbody>();
    return rb && rb->native() && owns(rb->native()) ? rb->native() : nullptr;
  }

  void buildJoint(JointNative& j) {
    destroyConstraint(j);
    j.dirty = false;
    Joint& joint = *j.joint;
    BodyNative* own = ownBodyOf(joint);
    Rigidbody* connectedRb = joint.connectedBody.get();
    j.connectedSeen = connectedRb;
    if (connectedRb) j.orphaned = false;
    if (!own || j.orphaned || own->rb->isBeingDestroyed()) return;
    BodyNative* connected = nullptr;
    if (connectedRb) {
      connected = connectedRb->native();
      if (!connected || !owns(connected) || connected == own) return;
    }
    const JointDesc desc = joint.describe();
    const Transform& t = joint.transform();
    const btVector3 anchorWorld = bt(t.transformPoint(joint.anchor));
    btVector3 connectedWorld = anchorWorld;
    if (joint.autoConfigureConnectedAnchor) {
      joint.connectedAnchor =
          connected ? connectedRb->transform().inverseTransformPoint(glmv(anchorWorld)) : glmv(anchorWorld);
    } else {
      connectedWorld =
          connected ? bt(connectedRb->transform().transformPoint(joint.connectedAnchor)) : bt(joint.connectedAnchor);
    }
    const btTransform ownFrame = own->body->getWorldTransform();
    const btTransform connectedFrame = connected ? connected->body->getWorldTransform() : btTransform::getIdentity();
    j.own = own;
    j.connected = connected;
    j.built = true;
    j.distanceSpring = desc.distanceSpring;
    if (desc.distanceSpring) {
      j.springLocalOwn = ownFrame.inverse() * anchorWorld;
      j.springLocalConnected = connectedFrame.inverse() * connectedWorld;
      return;
    }
    Vector3 x = glm::normalize(t.transformDirection(desc.axis));
    Vector3 y = t.transformDirection(desc.secondaryAxis);
    y = y - x * glm::dot(x, y);
    if (!finite(x) || glm::dot(y, y) < 1e-8f) {
      y = std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
      y = y - x * glm::dot(x, y);
    }
    if (!finite(x)) x = Vector3(1, 0, 0);
    y = glm::normalize(y);
    const Vector3 z = glm::cross(x, y);
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    const btTransform frameOwn = ownFrame.inverse() * btTransform(basis, anchorWorld);
    const btTransform frameConnected = connectedFrame.inverse() * btTransform(basis, connectedWorld);
    // The connected side (or the world) is the constraint's first body, so that its angles are
    // those of the joint's own body relative to what it hangs from.
    btRigidBody& first = connected ? *connected->body : btTypedConstraint::getFixedBody();
    j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(first, *own->body, frameConnected, frameOwn);
    // The solver reports what a joint carries only where someone asks: breakable joints.
    j.feedback = btJointFeedback();
    j.constraint->setJointFeedback(&j.feedback);
    j.constraint->enableFeedback(joint.breakForce < kUnbreakable || joint.breakTorque < kUnbreakable);
    // Firmer stops than the constraint's defaults: a limb held at its limit by its own weight
    // should sit on the limit, not a few degrees past it.
    for (int i = 0; i < 6; ++i) j.constraint->setParam(BT_CONSTRAINT_STOP_ERP, kStopErp, i);
    applyAxes(j, desc);
    world->addConstraint(j.constraint.get(), !joint.enableCollision);
  }

  // The constraint measures its angles as those of the first body relative to the second: the
  // joint's own angles with their signs turned round.
  static void applyAxes(JointNative& j, const JointDesc& desc) {
    j.applied = desc;
    btGeneric6DofSpring2Constraint& c = *j.constraint;
    btVector3 targets(0, 0, 0);
    if (desc.hasTargetRotation) {
      btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(bt(glm::normalize(desc.targetRotation))), targets);
    }
    for (int i = 0; i < 6; ++i) {
      const JointAxis& a = desc.axes[i];
      const bool angular = i >= 3;
      float lo = angular ? -a.high : a.low, hi = angular ? -a.low : a.high;
      float target = angular ? (desc.hasTargetRotation ? targets[i - 3] : -a.target) : a.target;
      if (i == 4) {  // the middle rotation of the X-Y-Z order cannot pass a quarter turn
        lo = std::max(lo, -kPi * 0.5f + 0.01f);
        hi = std::min(hi, kPi * 0.5f - 0.01f);
      }
      switch (a.motion) {
        case ConfigurableJointMotion::Locked: c.setLimit(i, 0, 0); break;
        case ConfigurableJointMotion::Limited: c.setLimit(i, lo, std::max(lo, hi)); break;
        case ConfigurableJointMotion::Free:
          if (i == 4)
            c.setLimit(i, -kPi * 0.5f + 0.01f, kPi * 0.5f - 0.01f);
          else
            c.setLimit(i, 1, -1);
          break;
      }
      c.setBounce(i, a.bounce);
      c.enableSpring(i, a.spring);
      if (a.spring) {
        c.setStiffness(i, a.stiffness);
        c.setDamping(i, a.damping);
        c.setEquilibriumPoint(i, target);
      }
      c.enableMotor(i, a.motor);
      if (a.motor) {
        c.setTargetVelocity(i, angular ? -a.motorVelocity : a.motorVelocity);
        c.setMaxMotorForce(i, a.motorForce);
      }
    }
  }

  void removeJointsOf(BodyNative& b) {
    for (auto& j : joints) {
      if (j->own != &b && j->connected != &b) continue;
      if (j->connected == &b) j->orphaned = true;
      destroyConstraint(*j);
      j->dirty = true;
    }
  }

  // --- synchronisation ---------------------------------------------------------------------------

  // Builds what components changed since the last call.
  void sync() {
    if (!structureDirty) return;
    structureDirty = false;
    if (reorder) sortBodies();
    for (auto& c : colliders) {
      BodyNative* want = bodyFor(*c->collider);
      if (want == c->body && !c->dirty) continue;
      if (c->body) c->body->dirty = true;
      removeObject(*c);
      c->body = want;
      c->dirty = false;
      c->trigger = c->collider->isTrigger();
      if (!buildShape(*c)) continue;
      if (want)
        want->dirty = true;
      else if (finite(colliderPose(*c)))
        addObject(*c, false);
    }
    for (auto& b : bodies) {
      if (b->dirty) rebuildBody(*b);
    }
    if (!retired.empty() || !retiredShapes.empty()) ++shapesFreed;
    retired.clear();
    retiredShapes.clear();
    retiredMeshes.clear();
    retiredMeshData.clear();
    retiredMeshIndices.clear();
    for (auto& j : joints) {
      if (j->dirty) buildJoint(*j);
    }
  }

  // Follows what game code moved: bodies and scenery whose transforms changed, kinematic moves.
  void syncPoses() {
    sync();
    for (auto& bp : bodies) {
      BodyNative& b = *bp;
      if (!b.inWorld) continue;
      const Transform& t = b.rb->transform();
      if (t.poseVersion() != b.poseVersion) {
        if (!finite(t.position()) || !finite(t.rotation())) {
          log::warning("'" + b.rb->gameObject().name() + "' was moved to a non-finite pose; the move is refused");
          writePose(b);
        } else if (b.rb->isKinematic()) {
          b.body->setWorldTransform(bodyFrame(b));  // keeps the sweep, so it pushes what it meets
          world->updateSingleAabb(b.body.get());
          b.poseVersion = t.poseVersion();
        } else {
          teleport(b, bodyFrame(b));
        }
      }
      if (b.movePending) {
        b.movePending = false;
        if (b.rb->isKinematic()) {
          b.body->setWorldTransform(b.moveTarget);
          b.body->activate(true);
          world->updateSingleAabb(b.body.get());
        } else {
          teleport(b, b.moveTarget);
        }
      }
    }
    for (auto& cp : colliders) {
      ColliderNative& c = *cp;
      if (c.body || !c.shape) continue;
      const Transform& t = c.collider->transform();
      if (t.poseVersion() == c.poseVersion) continue;
      c.poseVersion = t.poseVersion();
      if (!finite(t.position()) || !finite(t.rotation())) continue;  // stays where it was
      if (!c.object) {
        addObject(c, false);
        continue;
      }
      c.object->setWorldTransform(colliderPose(c));
      world->updateSingleAabb(c.object.get());
    }
    for (auto& bp : bodies) {
      if (!bp->inWorld) continue;
      for (ColliderNative* f : bp->followers) {
        if (!f->object) continue;
        f->object->setWorldTransform(bp->body->getWorldTransform() * f->local);
        world->updateSingleAabb(f->object.get());
      }
    }
  }

  void teleport(BodyNative& b, const btTransform& frame) {
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    b.body->activate(true);
    world->updateSingleAabb(b.body.get());
    b.poseVersion = b.rb->transform().poseVersion();
    b.prevPos = b.curPos = b.rb->transform().position();
    b.prevRot = b.curRot = b.rb->transform().rotation();
  }

  // Puts the body's object where the simulation has the body.
  void writePose(BodyNative& b) {
    const btTransform& frame = b.body->getWorldTransform();
    const Quaternion rot = glmq(frame.getRotation());
    const Vector3 pos = glmv(frame.getOrigin()) - rot * b.com;
    b.prevPos = b.curPos;
    b.prevRot = b.curRot;
    b.curPos = pos;
    b.curRot = rot;
    Transform& t = b.rb->transform();
    t.setPositionAndRotation(pos, rot);
    b.poseVersion = t.poseVersion();
  }

  // --- stepping ---------------------------------------------------------------------------------

  void step(float dt) {
    syncPoses();
    for (auto& bp : bodies) {
      BodyNative& b = *bp;
      if (!b.inWorld) continue;
      btRigidBody& body = *b.body;
      if (!b.rb->isKinematic() && body.isActive()) {
        body.setLinearVelocity(body.getLinearVelocity() / (1.0f + dt * b.rb->drag()));
        btVector3 w = body.getAngularVelocity() / (1.0f + dt * b.rb->angularDrag());
        const float maxW = b.rb->maxAngularVelocity();
        if (w.length2() > maxW * maxW) w *= maxW / w.length();
        body.setAngularVelocity(w);
      }
      b.preVelocity = body.getLinearVelocity();
    }
    for (auto& j : joints) prepareJoint(*j, dt);
    const auto stepStart = std::chrono::steady_clock::now();
    world->stepSimulation(dt, 0, dt);
    stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
    anyInterpolation = false;
    for (BodyNative* bp : writeOrder) {
      BodyNative& b = *bp;
      b.written = false;
      if (!b.inWorld) continue;
      if (!finite(b.body->getWorldTransform()) || !finite(glmv(b.body->getLinearVelocity()))) {
        log::warning("the simulation of '" + b.rb->gameObject().name() + "' blew up; it is put back at rest");
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
        teleport(b, bodyFrame(b));
        continue;
      }
      if (b.rb->isKinematic() || !b.body->isActive()) {
        if (b.rb->transform().poseVersion() == b.poseVersion && b.rb->isKinematic()) writePose(b);
        continue;
      }
      writePose(b);
      b.written = true;
      if (b.rb->interpolation() != RigidbodyInterpolation::None) anyInterpolation = true;
    }
    collectContacts();
    checkBreaks(dt);
  }

  void prepareJoint(JointNative& j, float) {
    if (j.broken) return;
    if (j.joint->connectedBody.get() != j.connectedSeen) {
      if (j.built || j.joint->connectedBody.get()) j.orphaned = false;
      buildJoint(j);
    }
    if (!j.built) return;
    if (j.distanceSpring) {
      applySpring(j);
      return;
    }
    j.feedback = btJointFeedback();
    const JointDesc desc = j.joint->describe();
    if (sameDrives(desc, j.applied)) return;
    applyAxes(j, desc);
    // A new target must wake bodies that had come to rest at the old one.
    j.own->body->activate(true);
    if (j.connected) j.connected->body->activate(true);
  }

  static bool sameDrives(const JointDesc& a, const JointDesc& b) {
    for (int i = 0; i < 6; ++i) {
      const JointAxis& x = a.axes[i];
      const JointAxis& y = b.axes[i];
      if (x.motion != y.motion || x.low != y.low || x.high != y.high || x.bounce != y.bounce || x.spring != y.spring ||
          x.stiffness != y.stiffness || x.damping != y.damping || x.target != y.target || x.motor != y.motor ||
          x.motorVelocity != y.motorVelocity || x.motorForce != y.motorForce) {
        return false;
      }
    }
    return a.hasTargetRotation == b.hasTargetRotation && a.targetRotation == b.targetRotation;
  }

  void applySpring(JointNative& j) {
    const JointDesc d = j.joint->describe();
    btRigidBody& own = *j.own->body;
    const btVector3 pOwn = own.getWorldTransform() * j.springLocalOwn;
    const btVector3 pConnected =
        j.connected ? j.connected->body->getWorldTransform() * j.springLocalConnected : j.springLocalConnected;
    const btVector3 delta = pOwn - pConnected;
    const float distance = delta.length();
    j.force.setZero();
    j.torque.setZero();
    if (distance < 1e-6f) return;
    const btVector3 dir = delta / distance;
    float stretch = 0.0f;
    if (distance > d.maxDistance)
      stretch = distance - d.maxDistance;
    else if (distance < d.minDistance)
      stretch = distance - d.minDistance;
    btVector3 relVel = own.getVelocityInLocalPoint(pOwn - own.getCenterOfMassPosition());
    if (j.connected) {
      btRigidBody& other = *j.connected->body;
      relVel -= other.getVelocityInLocalPoint(pConnected - other.getCenterOfMassPosition());
    }
    const float magnitude = d.spring * stretch + (stretch != 0.0f ? d.damper * relVel.dot(dir) : 0.0f);
    const btVector3 force = -dir * magnitude;
    if (!std::isfinite(magnitude)) return;
    own.activate(true);
    own.applyForce(force, pOwn - own.getCenterOfMassPosition());
    if (j.connected) {
      btRigidBody& other = *j.connected->body;
      other.activate(true);
      other.applyForce(-force, pConnected - other.getCenterOfMassPosition());
    }
    j.force = force;
  }

  void checkBreaks(float) {
    for (auto& jp : joints) {
      JointNative& j = *jp;
      if (!j.built || j.broken) continue;
      if (!j.distanceSpring) {
        const btTransform& frame = j.own->body->getWorldTransform();
        const btVector3 anchor = frame * j.constraint->getFrameOffsetB().getOrigin();
        j.force = j.feedback.m_appliedForceBodyB;
        // The solver reports torque about the centre of mass; what the joint carries is the
        // torque about its anchor.
        j.torque = j.feedback.m_appliedTorqueBodyB - (anchor - frame.getOrigin()).cross(j.force);
      }
      const float force = j.force.length();
      const float torque = j.torque.length();
      if (force <= j.joint->breakForce && torque <= j.joint->breakTorque) continue;
      j.broken = true;
      destroyConstraint(j);
      breaks.push_back({Ref<Joint>(j.joint), force > j.joint->breakForce ? force : torque});
    }
  }

  // --- contacts ---------------------------------------------------------------------------------

  void collectContacts() {
    std::vector<std::pair<PairKey, PairContact>> now;
    const int count = dispatcher.getNumManifolds();
    now.reserve(static_cast<size_t>(count));
    for (int m = 0; m < count; ++m) {
      btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      const int points = manifold->getNumContacts();
      if (points == 0) continue;
      const btCollisionObject* o0 = manifold->getBody0();
      const btCollisionObject* o1 = manifold->getBody1();
      const bool trigger = isTriggerObject(o0) || isTriggerObject(o1);
      const size_t manifoldStart = now.size();
      for (int p = 0; p < points; ++p) {
        const btManifoldPoint& pt = manifold->getContactPoint(p);
        const float limit = trigger ? 0.0f : kTouchDistance;
        if (pt.getDistance() > limit && pt.getAppliedImpulse() <= 0.0f) continue;
        ColliderNative* c0 = colliderOf(o0, pt.m_index0);
        ColliderNative* c1 = colliderOf(o1, pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        if (!ignored.empty() && isIgnored(*c0->collider, *c1->collider)) continue;
        const bool swap = c1->serial < c0->serial;
        ColliderNative* a = swap ? c1 : c0;
        ColliderNative* b = swap ? c0 : c1;
        const PairKey key{a->serial, b->serial};
        if (now.empty() || now.back().first != key) {
          // A manifold holds one pair unless a side is a compound; look back only for those.
          auto found = std::find_if(now.begin() + static_cast<std::ptrdiff_t>(manifoldStart), now.end(),
                                    [&](const auto& kv) { return kv.first == key; });
          if (found == now.end())
            now.push_back({key, PairContact{}});
          else
            std::rotate(found, found + 1, now.end());
        }
        PairContact& pair = now.back().second;
        if (!pair.a) {
          pair.a = a;
          pair.b = b;
          pair.trigger = trigger;
          pair.wanted = listening(*a) || listening(*b);
          pair.relativeVelocity = velocityOf(a) - velocityOf(b);
        }
        if (trigger || !pair.wanted) continue;
        // The normal points from body 1 to body 0; a is body 0 unless swapped.
        const btVector3 normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
        btVector3 impulse = pt.m_normalWorldOnB * pt.getAppliedImpulse() +
                            pt.m_lateralFrictionDir1 * pt.m_appliedImpulseLateral1 +
                            pt.m_lateralFrictionDir2 * pt.m_appliedImpulseLateral2;
        if (swap) impulse = -impulse;
        pair.impulse += impulse;
        const btVector3 point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
        pair.contacts.push_back({glmv(point), glmv(normal), pt.getDistance(), a->collider, b->collider});
      }
    }
    // Two manifolds can hold the same pair (a trigger follower and its body's shape): merge them.
    std::sort(now.begin(), now.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 1; i < now.size();) {
      if (now[i].first != now[i - 1].first) {
        ++i;
        continue;
      }
      PairContact& keep = now[i - 1].second;
      keep.impulse += now[i].second.impulse;
      keep.contacts.insert(keep.contacts.end(), now[i].second.contacts.begin(), now[i].second.contacts.end());
      now.erase(now.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::vector<std::pair<PairKey, PairState>> next;
    next.reserve(now.size());
    auto prev = touching.begin();
    for (auto& [key, pair] : now) {
      for (; prev != touching.end() && prev->first < key; ++prev) exitEvent(prev->second);
      const bool stay = prev != touching.end() && prev->first == key;
      if (stay) ++prev;
      if (pair.wanted) {
        events.push_back({stay ? Phase::Stay : Phase::Enter, pair.trigger, pair.a->collider, pair.b->collider,
                          attachedOf(*pair.a), attachedOf(*pair.b), std::move(pair.contacts), glmv(pair.impulse),
                          glmv(pair.relativeVelocity)});
      }
      next.push_back({key, {pair.a, pair.b, pair.trigger}});
    }
    for (; prev != touching.end(); ++prev) exitEvent(prev->second);
    touching = std::move(next);
  }

  void exitEvent(const PairState& s) {
    if (!listening(*s.a) && !listening(*s.b)) return;
    events.push_back({Phase::Exit,
                      s.trigger,
                      s.a->collider,
                      s.b->collider,
                      attachedOf(*s.a),
                      attachedOf(*s.b),
                      {},
                      Vector3(0.0f),
                      Vector3(0.0f)});
  }

  // Found once a step, so that a component added during the frame hears from the next step on.
  bool listening(ColliderNative& c) const {
    const std::uint64_t stepNow = rt.clock().fixedStepCount;
    if (c.listenStep != stepNow) {
      c.listenStep = stepNow;
      GameObject& own = c.collider->gameObject();
      GameObject* bodyObject = c.body ? &c.body->rb->gameObject() : nullptr;
      c.listening = listens(own) || (bodyObject && bodyObject != &own && listens(*bodyObject));
    }
    return c.listening;
  }

  static Rigidbody* attachedOf(const ColliderNative& c) { return c.body ? c.body->rb : nullptr; }

  btVector3 velocityOf(const ColliderNative* c) const { return c->body ? c->body->preVelocity : btVector3(0, 0, 0); }

  void forgetDestroyedIgnores() {
    std::erase_if(ignored, [](const auto& kv) { return !kv.second.a || !kv.second.b; });
  }

  void forgetPairs(const ColliderNative& c) {
    std::erase_if(touching, [&](const auto& kv) { return kv.first.first == c.serial || kv.first.second == c.serial; });
    std::erase_if(events, [&](const ContactEvent& e) { return e.a == c.collider || e.b == c.collider; });
  }

  // --- delivery ---------------------------------------------------------------------------------

  void deliver() {
    std::vector<ContactEvent> batch;
    batch.swap(events);
    for (ContactEvent& e : batch) {
      deliverSide(e, *e.a, e.bodyA, *e.b, e.bodyB, false);
      deliverSide(e, *e.b, e.bodyB, *e.a, e.bodyA, true);
    }
    std::vector<BreakEvent> broken;
    broken.swap(breaks);
    for (BreakEvent& br : broken) {
      Joint* joint = br.joint.get();
      if (!joint || joint->isBeingDestroyed()) continue;
      TraceEvent("joint_break")
          .str("object", joint->gameObject().name())
          .str("joint", joint->type().name)
          .num("force", br.force);
      const float force = br.force;
      callComponents(
          joint->gameObject(), [force](Component& c) { c.OnJointBreak(force); }, false);
      if (Joint* still = br.joint.get()) engine::destroy(*still);
    }
  }

  void deliverSide(const ContactEvent& e, Collider& self, Rigidbody* selfBody, Collider& other, Rigidbody* otherBody,
                   bool mirrored) {
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (selfBody && &selfBody->gameObject() != targets[0]) targets[1] = &selfBody->gameObject();
    if (ColliderNative* n = self.native(); n && !listening(*n)) return;
    if (e.trigger) {
      for (GameObject* g : targets) {
        if (!g || !g->activeInHierarchy()) continue;
        callComponents(
            *g,
            [&](Component& c) {
              if (e.phase == Phase::Enter)
                c.OnTriggerEnter(other);
              else if (e.phase == Phase::Stay)
                c.OnTriggerStay(other);
              else
                c.OnTriggerExit(other);
            },
            false);
      }
      return;
    }
    Collision col;
    col.collider = &other;
    col.gameObject = &other.gameObject();
    col.rigidbody = otherBody;
    col.transform = col.rigidbody ? &col.rigidbody->transform() : &other.transform();
    col.impulse = mirrored ? -e.impulse : e.impulse;
    col.relativeVelocity = mirrored ? -e.relativeVelocity : e.relativeVelocity;
    col.contacts = e.contacts;
    if (mirrored) {
      for (ContactPoint& p : col.contacts) {
        p.normal = -p.normal;
        std::swap(p.thisCollider, p.otherCollider);
      }
    }
    for (GameObject* g : targets) {
      if (!g || !g->activeInHierarchy()) continue;
      callComponents(
          *g,
          [&](Component& c) {
            if (e.phase == Phase::Enter)
              c.OnCollisionEnter(col);
            else if (e.phase == Phase::Stay)
              c.OnCollisionStay(col);
            else
              c.OnCollisionExit(col);
          },
          false);
    }
  }

  void interpolate() {
    if (!anyInterpolation) return;
    const Clock& clock = rt.clock();
    const float dt = clock.fixedDeltaTime;
    const float since = static_cast<float>(clock.time - clock.fixedTime);
    for (BodyNative* bp : writeOrder) {
      BodyNative& b = *bp;
      if (!b.inWorld || !b.written) continue;
      Vector3 pos = b.curPos;
      Quaternion rot = b.curRot;
      if (b.rb->interpolation() == RigidbodyInterpolation::Interpolate && dt > 0.0f) {
        const float alpha = std::clamp(since / dt, 0.0f, 1.0f);
        pos = glm::mix(b.prevPos, b.curPos, alpha);
        rot = glm::slerp(b.prevRot, b.curRot, alpha);
      } else if (b.rb->interpolation() == RigidbodyInterpolation::Extrapolate) {
        pos = b.curPos + glmv(b.body->getLinearVelocity()) * since;
      }
      Transform& t = b.rb->transform();
      t.setPositionAndRotation(pos, rot);
      b.poseVersion = t.poseVersion();
    }
  }

  // --- pointer ----------------------------------------------------------------------------------

  void pointer() {
    InputState& in = rt.input();
    const bool down = in.pointerWentDown();
    if (down) {
      pressed.reset();
      Ray ray;
      RaycastHit hit;
      if (Screen::screenPointToRay(in.pointerPosition(), ray) && raycast(ray, hit, Physics::kInfinity, true)) {
        pressed = &hit.collider->gameObject();
        callComponents(
            *pressed, [](Component& c) { c.OnMouseDown(); }, true);
      }
    } else if (in.pointerHeld() && pressed) {
      callComponents(
          *pressed, [](Component& c) { c.OnMouseDrag(); }, true);
    }
    if (in.pointerWentUp() && pressed) {
      GameObject* g = pressed.get();
      pressed.reset();
      callComponents(
          *g, [](Component& c) { c.OnMouseUp(); }, true);
    }
  }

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

  bool validRay(const Ray& ray, float maxDistance, const char* what) const {
    if (!finite(ray.origin) || !finite(ray.direction) || glm::dot(ray.direction, ray.direction) < 1e-12f ||
        std::isnan(maxDistance)) {
      log::warning(std::string(what) + " with a non-finite or zero ray is refused");
      return false;
    }
    return maxDistance > 0.0f;
  }

  RaycastHit makeHit(const btCollisionObject* object, ColliderNative* c, const btVector3& point,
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

  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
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

  // A long ray loses precision in its hit fraction; a short second ray around the first hit
  // gives the distance to within float rounding of the shape itself.
  void refine(const btCollisionObject* object, const Vector3& origin, const Vector3& dir, float& distance) const {
    const float span = 0.5f + distance * 1e-3f;
    const float start = std::max(0.0f, distance - span);
    const btVector3 from = bt(origin + dir * start), to = bt(origin + dir * (distance + span));
    RayCallback cb(from, to);
    btCollisionWorld::rayTestSingle(
        btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
        const_cast<btCollisionObject*>(object), object->getCollisionShape(), object->getWorldTransform(), cb);
    if (cb.hasHit()) distance = start + cb.m_closestHitFraction * (distance + span - start);
  }

  std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, bool hitTriggers) {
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

  bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, bool hitTriggers) {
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

  struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::set<ColliderNative*> found;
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

  std::vector<Collider*> overlapSphere(const Vector3& centre, float radius) {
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
    world->contactTest(&probe, cb);
    std::vector<ColliderNative*> list(cb.found.begin(), cb.found.end());
    std::sort(list.begin(), list.end(), [](auto* x, auto* y) { return x->serial < y->serial; });
    for (ColliderNative* c : list) out.push_back(c->collider);
    return out;
  }

  // Where a collider's shape is now, whether it is a body part or an object of its own.
  bool shapePose(const ColliderNative& c, btCollisionObject*& object, btTransform& pose) const {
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
};

// --- the module ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::current() {
  Runtime* rt = Runtime::currentOrNull();
  return rt ? rt->module<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::of(const Rigidbody& body) { return body.native() ? body.native()->module : nullptr; }
PhysicsWorld* PhysicsWorld::of(const Collider& collider) {
  return collider.native() ? collider.native()->module : nullptr;
}
PhysicsWorld* PhysicsWorld::of(const Joint& joint) { return joint.native() ? joint.native()->module : nullptr; }

void PhysicsWorld::physicsStep(float dt) { impl_->step(dt); }
double PhysicsWorld::stepSeconds() const { return impl_->stepSeconds; }
void* PhysicsWorld::nativeWorld() const { return impl_->world.get(); }
std::uint64_t PhysicsWorld::shapesFreed() const { return impl_->shapesFreed; }
void PhysicsWorld::physicsEvents() { impl_->deliver(); }
void PhysicsWorld::pointerEvents() {
  impl_->interpolate();
  impl_->pointer();
}

// --- bodies ---------------------------------------------------------------------------------------

void PhysicsWorld::addBody(Rigidbody& body) {
  if (body.native()) return;
  auto b = std::make_unique<BodyNative>();
  b->rb = &body;
  b->module = this;
  b->world = impl_.get();
  const Transform& t = body.transform();
  if (finite(t.position()) && finite(t.rotation())) {
    b->goodPos = t.position();
    b->goodRot = t.rotation();
  }
  b->serial = impl_->nextSerial++;
  body.setNative(b.get());
  impl_->bodies.push_back(std::move(b));
  impl_->reorder = true;
  impl_->structureDirty = true;
  for (auto& j : impl_->joints) {
    if (!j->built) j->dirty = true;
  }
}

void PhysicsWorld::removeBody(Rigidbody& body) {
  BodyNative* b = body.native();
  if (!b) return;
  body.setNative(nullptr);
  auto& list = impl_->bodies;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == b; });
  if (it == list.end()) return;
  body.setVelocity(glmv(b->body ? b->body->getLinearVelocity() : btVector3(0, 0, 0)));
  body.setAngularVelocity(glmv(b->body ? b->body->getAngularVelocity() : btVector3(0, 0, 0)));
  impl_->removeJointsOf(*b);
  for (ColliderNative* f : b->followers) impl_->removeObject(*f);
  for (auto& c : impl_->colliders) {
    if (c->body == b) {
      c->body = nullptr;
      c->dirty = true;
    }
  }
  if (b->inWorld) impl_->world->removeRigidBody(b->body.get());
  std::erase(impl_->writeOrder, b);
  std::unique_ptr<BodyNative> owned = std::move(*it);
  list.erase(it);
  impl_->structureDirty = true;
}

void PhysicsWorld::bodySettingsChanged(Rigidbody& body) {
  BodyNative* b = body.native();
  if (!b || !b->body) return;
  const bool wasKinematic = b->body->isKinematicObject();
  if (wasKinematic != body.isKinematic() && b->inWorld) {
    impl_->world->removeRigidBody(b->body.get());
    impl_->applySettings(*b);
    impl_->world->addRigidBody(b->body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    impl_->world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(b->body->getBroadphaseHandle(),
                                                                                  &impl_->dispatcher);
  } else {
    impl_->applySettings(*b);
  }
}

Vector3 PhysicsWorld::velocity(const Rigidbody& body) const {
  BodyNative* b = body.native();
  if (!b || !b->body) return body.velocity();
  return glmv(b->body->getLinearVelocity());
}

void PhysicsWorld::setVelocity(Rigidbody& body, const Vector3& v) {
  impl_->sync();
  BodyNative* b = body.native();
  if (!b || !b->body || body.isKinematic()) return;
  b->body->setLinearVelocity(bt(v));
  b->body->activate(true);
}

Vector3 PhysicsWorld::angularVelocity(const Rigidbody& body) const {
  BodyNative* b = body.native();
  if (!b || !b->body) return Vector3(0.0f);
  return glmv(b->body->getAngularVelocity());
}

void PhysicsWorld::setAngularVelocity(Rigidbody& body, const Vector3& w) {
  impl_->sync();
  BodyNative* b = body.native();
  if (!b || !b->body || body.isKinematic()) return;
  b->body->setAngularVelocity(bt(w));
  b->body->activate(true);
}

void PhysicsWorld::bodyPose(const Rigidbody& body, Vector3& position, Quaternion& rotation) const {
  impl_->sync();
  BodyNative* b = body.native();
  if (!b || !b->body) {
    position = body.transform().position();
    rotation = body.transform().rotation();
    return;
  }
  const btTransform& frame = b->body->getWorldTransform();
  rotation = glmq(frame.getRotation());
  position = glmv(frame.getOrigin()) - rotation * b->com;
}

Vector3 PhysicsWorld::worldCenterOfMass(const Rigidbody& body) const {
  impl_->sync();
  BodyNative* b = body.native();
  if (!b || !b->body) return body.transform().position();
  return glmv(b->body->getCenterOfMassPosition());
}

void PhysicsWorld::addForce(Rigidbody& body, const Vector3& force, ForceMode mode) {
  impl_->sync();
  BodyNative* b = body.native();
  if (!b || !b->body || body.isKinematic()) return;
  btRigidBody& rb = *b->body;
  rb.activate(true);
  const btVector3 f = bt(force);
  switch (mode) {
    case ForceMode::Force: rb.applyCentralForce(f); break;
    case ForceMode::Acceleration: rb.applyCentralForce(f * body.mass()); break;
    case ForceMode::Impulse: rb.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor()); break;
  }
}

void PhysicsWorld::addTorque(Rigidbody& body, const Vector3& torque, ForceMode mode) {
  impl_->sync();
  BodyNative* b = body.native();
  if (!b || !b->body || body.isKinematic()) return;
  btRigidBody& rb = *b->body;
  rb.activate(true);
  const btVector3 t = bt(torque);
  // Mass-free modes scale by the inertia about the torque's axis in world space.
  auto inertiaTimes = [&](const btVector3& a) {
    const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
    const btVector3 inv = rb.getInvInertiaDiagLocal();
    const btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                            inv.z() > 0 ? 1 / inv.z() : 0);
    return basis * (inertia * (basis.transpose() * a));
  };
  switch (mode) {
    case ForceMode::Force: rb.applyTorque(t); break;
    case ForceMode::Acceleration: rb.applyTorque(inertiaTimes(t)); break;
    case ForceMode::Impulse: rb.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor()); break;
  }
}

void PhysicsWorld::addForceAtPosition(Rigidbody& body, const Vector3& force, const Vector3& point, ForceMode mode) {
  impl_->sync();
  BodyNative* b = body.native();
  if (!b || !b->body || body.isKinematic()) return;
  btRigidBody& rb = *b->body;
  rb.activate(true);
  const btVector3 rel = bt(point) - rb.getCenterOfMassPosition();
  const btVector3 f = bt(force);
  switch (mode) {
    case ForceMode::Force: rb.applyForce(f, rel); break;
    case ForceMode::Acceleration: rb.applyForce(f * body.mass(), rel); break;
    case ForceMode::Impulse: rb.applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: rb.applyImpulse(f * body.mass(), rel); break;
  }
}

void PhysicsWorld::movePosition(Rigidbody& body, const Vector3& position) {
  impl_->sync();
  BodyNative* b = body.native();
  if (!b || !b->body) return;
  if (!b->movePending) b->moveTarget = b->body->getWorldTransform();
  b->moveTarget.setOrigin(bt(position) + b->moveTarget.getBasis() * bt(b->com));
  b->movePending = true;
}

void PhysicsWorld::moveRotation(Rigidbody& body, const Quaternion& rotation) {
  impl_->sync();
  BodyNative* b = body.native();
  if (!b || !b->body) return;
  if (!b->movePending) b->moveTarget = b->body->getWorldTransform();
  const btVector3 objectOrigin = b->moveTarget.getOrigin() - b->moveTarget.getBasis() * bt(b->com);
  b->moveTarget.setRotation(bt(glm::normalize(rotation)));
  b->moveTarget.setOrigin(objectOrigin + b->moveTarget.getBasis() * bt(b->com));
  b->movePending = true;
}

void PhysicsWorld::setSleeping(Rigidbody& body, bool asleep) {
  impl_->sync();
  BodyNative* b = body.native();
  if (!b || !b->body || body.isKinematic()) return;
  if (asleep) {
    b->body->setLinearVelocity(btVector3(0, 0, 0));
    b->body->setAngularVelocity(btVector3(0, 0, 0));
    b->body->setActivationState(ISLAND_SLEEPING);
  } else {
    b->body->activate(true);
  }
}

bool PhysicsWorld::isSleeping(const Rigidbody& body) const {
  BodyNative* b = body.native();
  return b && b->body && b->body->getActivationState() == ISLAND_SLEEPING;
}

// --- colliders ----------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
  if (collider.native()) return;
  auto c = std::make_unique<ColliderNative>();
  c->collider = &collider;
  c->module = this;
  c->serial = impl_->nextSerial++;
  collider.setNative(c.get());
  impl_->colliders.push_back(std::move(c));
  impl_->structureDirty = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
  ColliderNative* c = collider.native();
  if (!c) return;
  collider.setNative(nullptr);
  auto& list = impl_->colliders;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
  if (it == list.end()) return;
  impl_->removeObject(*c);
  impl_->forgetPairs(*c);
  // A collider being destroyed still counts as alive here; its pairs go at the next removal.
  impl_->forgetDestroyedIgnores();
  if (c->body) {
    c->body->dirty = true;
    std::erase(c->body->parts, c);
    std::erase(c->body->followers, c);
  }
  impl_->retired.push_back(std::move(*it));
  list.erase(it);
  impl_->structureDirty = true;
}

void PhysicsWorld::colliderChanged(Collider& collider) {
  ColliderNative* c = collider.native();
  if (!c) return;
  c->dirty = true;
  impl_->structureDirty = true;
  // A replaced mesh must be in place before anything else asks the world.
  impl_->sync();
}

bool PhysicsWorld::meshVerticesMoved(Collider& collider) {
  ColliderNative* c = collider.native();
  if (!c || c->dirty || c->kind != ShapeDesc::Mesh || !c->shape || !c->object) return false;
  const ShapeDesc d = collider.shape();
  if (!d.vertices || d.vertices->size() * 3 != c->meshVertices.size()) return false;
  const auto& v = *d.vertices;
  // A triangle that folds flat has no normal for contacts: only a rebuild drops it.
  for (size_t i = 0; i + 2 < c->meshIndices.size(); i += 3) {
    const Vector3& a = v[static_cast<size_t>(c->meshIndices[i])];
    const Vector3 n = glm::cross(v[static_cast<size_t>(c->meshIndices[i + 1])] - a,
                                 v[static_cast<size_t>(c->meshIndices[i + 2])] - a);
    if (!finite(n) || glm::dot(n, n) <= 1e-14f) return false;
  }
  const Vector3 s = glm::abs(collider.transform().lossyScale());
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (size_t i = 0; i < v.size(); ++i) {
    const btVector3 q = bt(v[i] * s);
    c->meshVertices[3 * i] = q.x();
    c->meshVertices[3 * i + 1] = q.y();
    c->meshVertices[3 * i + 2] = q.z();
    lo.setMin(q);
    hi.setMax(q);
  }
  static_cast<btBvhTriangleMeshShape*>(c->shape.get())->refitTree(lo, hi);
  impl_->world->updateSingleAabb(c->object.get());
  return true;
}

Rigidbody* PhysicsWorld::attachedBody(const Collider& collider) const {
  BodyNative* b = impl_->bodyFor(collider);
  return b ? b->rb : nullptr;
}

bool PhysicsWorld::raycastCollider(const Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance) {
  if (!impl_->validRay(ray, maxDistance, "a collider raycast")) return false;
  impl_->syncPoses();
  ColliderNative* c = collider.native();
  btCollisionObject* object = nullptr;
  btTransform pose;
  if (!c || !impl_->shapePose(*c, object, pose)) return false;
  const Vector3 dir = glm::normalize(ray.direction);
  const float reach = std::min(maxDistance, kRayReach);
  const btVector3 from = bt(ray.origin), to = bt(ray.origin + dir * reach);
  Impl::RayCallback cb(from, to);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), object, c->shape.get(), pose, cb);
  if (!cb.hasHit()) return false;
  hit = impl_->makeHit(object, c, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * reach);
  return true;
}

Bounds PhysicsWorld::colliderBounds(const Collider& collider) {
  impl_->syncPoses();
  ColliderNative* c = collider.native();
  btCollisionObject* object = nullptr;
  btTransform pose;
  Bounds out;
  out.center = collider.transform().position();
  if (!c || !impl_->shapePose(*c, object, pose)) return out;
  btVector3 lo, hi;
  c->shape->getAabb(pose, lo, hi);
  out.center = glmv((lo + hi) * 0.5f);
  out.extents = glmv((hi - lo) * 0.5f);
  return out;
}

// --- joints -------------------------------------------------------------------------------------

void PhysicsWorld::addJoint(Joint& joint) {
  if (joint.native()) return;
  auto j = std::make_unique<JointNative>();
  j->joint = &joint;
  j->module = this;
  j->serial = impl_->nextSerial++;
  joint.setNative(j.get());
  impl_->joints.push_back(std::move(j));
  impl_->structureDirty = true;
}

void PhysicsWorld::removeJoint(Joint& joint) {
  JointNative* j = joint.native();
  if (!j) return;
  joint.setNative(nullptr);
  impl_->destroyConstraint(*j);
  std::erase_if(impl_->joints, [&](const auto& p) { return p.get() == j; });
}

void PhysicsWorld::rebuildJoint(Joint& joint) {
  JointNative* j = joint.native();
  if (!j || j->broken) return;
  impl_->sync();
  impl_->buildJoint(*j);
}

Vector3 PhysicsWorld::jointForce(const Joint& joint) const {
  JointNative* j = joint.native();
  return j ? glmv(j->force) : Vector3(0.0f);
}

Vector3 PhysicsWorld::jointTorque(const Joint& joint) const {
  JointNative* j = joint.native();
  return j ? glmv(j->torque) : Vector3(0.0f);
}

float PhysicsWorld::jointAngle(const Joint& joint) const {
  JointNative* j = joint.native();
  if (!j || !j->constraint) return 0.0f;
  j->constraint->calculateTransforms();
  return -j->constraint->getAngle(0);
}

float PhysicsWorld::jointAngularVelocity(const Joint& joint) const {
  JointNative* j = joint.native();
  if (!j || !j->constraint) return 0.0f;
  j->constraint->calculateTransforms();
  const btVector3 axis = j->constraint->getAxis(0);
  btVector3 w = j->own->body->getAngularVelocity();
  if (j->connected) w -= j->connected->body->getAngularVelocity();
  return w.dot(axis);
}

// --- world --------------------------------------------------------------------------------------

Vector3 PhysicsWorld::gravity() const { return glmv(impl_->world->getGravity()); }

void PhysicsWorld::setGravity(const Vector3& g) {
  if (!finite(g)) {
    log::warning("non-finite gravity is refused");
    return;
  }
  impl_->world->setGravity(bt(g));
  for (auto& b : impl_->bodies) {
    if (b->body && b->rb->useGravity()) b->body->activate(true);
  }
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

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vector3& centre, float radius) {
  return impl_->overlapSphere(centre, radius);
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  const auto key = Impl::idPair(a, b);
  if (ignore)
    impl_->ignored.insert({key, {Ref<Collider>(&a), Ref<Collider>(&b)}});
  else
    impl_->ignored.erase(key);
  impl_->sync();
  // Pairs already found must be looked at again under the new rule.
  for (Collider* c : {&a, &b}) {
    ColliderNative* n = c->native();
    if (!n) continue;
    btCollisionObject* object = nullptr;
    btTransform pose;
    if (impl_->shapePose(*n, object, pose)) impl_->world->refreshBroadphaseProxy(object);
  }
}

bool PhysicsWorld::isIgnored(const Collider& a, const Collider& b) const { return impl_->isIgnored(a, b); }

namespace {
// Every runtime gets a world, stepped before modules that read poses.
const bool registered =
    registerModule({"physics", 100, [](Runtime& rt) { return std::make_unique<PhysicsWorld>(rt); }});
}  // namespace

}  // namespace engine
