// The soft-body simulation, on Bullet's soft bodies. The bodies stay outside the rigid world's
// own step: the solver steps them itself, as often as its updater asks, and collides them with
// the rigid world's shapes through that world's broadphase and dispatcher. (So the rigid world
// needs no soft-rigid step of its own, which cost the rag dolls about 5 % for nothing.) Contacts push the
// rigid bodies back, so a dropped ball knocks the doll and the doll dents the ball.
#include "platform/softbody/soft_body_solver.h"

#include <BulletSoftBody/btDefaultSoftBodySolver.h>
#include <BulletSoftBody/btSoftBodyHelpers.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/softbody/soft_body.h"

namespace engine {

namespace {

// A held particle closes on the finger within about this many seconds, and no faster than
// kGrabSpeed metres per second.
constexpr float kGrabLag = 0.05f;
constexpr float kGrabSpeed = 20.0f;
// Particles collide this far from a rigid surface.
constexpr float kMargin = 0.02f;

struct Collect : btBroadphaseAabbCallback {
  std::vector<btCollisionObject*> objects;
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

}  // namespace

struct SoftBodySolver::Impl {
  struct Body {
    SoftBody* owner = nullptr;
    std::unique_ptr<btSoftBody> sim;
    int offset = 0;
    std::vector<btScalar> masses;  // of each particle, for unpinning
  };

  PhysicsWorld* physics = nullptr;
  btCollisionWorld* world = nullptr;
  std::uint64_t shapesFreed = 0;  // the physics world's count when the distance cache was last valid
  btSoftBodyWorldInfo info;
  btDefaultSoftBodySolver solver;
  std::vector<Body> bodies;  // in the order they joined
  Collect nearby;

  Impl() { info.m_sparsesdf.Initialize(); }

  Body* find(const SoftBody& owner) {
    for (Body& b : bodies)
      if (b.owner == &owner) return &b;
    return nullptr;
  }

  // The body holding a solver particle, and the particle's index within it.
  Body* locate(int particle, int& local) {
    for (Body& b : bodies) {
      local = particle - b.offset;
      if (local >= 0 && local < b.sim->m_nodes.size()) return &b;
    }
    return nullptr;
  }

  // Every solid shape of the rigid world near the body, in the order it joined the world.
  void collide(btSoftBody& sim) {
    btVector3 lo, hi;
    sim.getAabb(lo, hi);
    nearby.objects.clear();
    world->getBroadphase()->aabbTest(lo, hi, nearby);
    std::sort(nearby.objects.begin(), nearby.objects.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
      return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
    btCollisionDispatcher* dispatcher = static_cast<btCollisionDispatcher*>(world->getDispatcher());
    btCollisionObjectWrapper softWrap(nullptr, sim.getCollisionShape(), &sim, sim.getWorldTransform(), -1, -1);
    for (btCollisionObject* other : nearby.objects) {
      if (!other->hasContactResponse() || other->getInternalType() == btCollisionObject::CO_SOFT_BODY) continue;
      btCollisionObjectWrapper rigidWrap(nullptr, other->getCollisionShape(), other, other->getWorldTransform(), -1,
                                         -1);
      btCollisionAlgorithm* algorithm =
          dispatcher->findAlgorithm(&softWrap, &rigidWrap, nullptr, BT_CONTACT_POINT_ALGORITHMS);
      if (!algorithm) continue;
      // The soft-body algorithms leave their contacts in the soft body, not in the result.
      btManifoldResult result(&softWrap, &rigidWrap);
      algorithm->processCollision(&softWrap, &rigidWrap, world->getDispatchInfo(), &result);
      algorithm->~btCollisionAlgorithm();
      dispatcher->freeCollisionAlgorithm(algorithm);
    }
  }

  // The body's attachments as anchors of this substep, made afresh each time: a rigid body may
  // have been rebuilt, gone or left the world since the last one.
  static void anchor(Body& b) {
    btSoftBody& sim = *b.sim;
    unanchor(sim);
    for (SoftBody::Attachment& a : b.owner->attachments_) {
      Rigidbody* rb = a.body.get();
      BodyNative* native = rb ? physics_detail::Access::native(*rb) : nullptr;
      btRigidBody* body = native && native->inWorld ? native->body.get() : nullptr;
      if (!body || a.particle < 0 || a.particle >= sim.m_nodes.size()) continue;
      if (!a.placed) {
        a.pivot = glmv(body->getWorldTransform().inverse() * sim.m_nodes[a.particle].m_x);
        a.placed = true;
      }
      // As btSoftBody::appendAnchor, with every member set (the predicted motion fills in the rest).
      btSoftBody::Anchor held;
      held.m_node = &sim.m_nodes[a.particle];
      held.m_local = bt(a.pivot);
      held.m_body = body;
      held.m_influence = 1.0f;
      held.m_c0.setZero();
      held.m_c1.setZero();
      held.m_c2 = 0.0f;
      held.m_node->m_battach = -1;  // a one-bit flag: set
      sim.m_anchors.push_back(held);
    }
  }

  static void unanchor(btSoftBody& sim) {
    for (int i = 0; i < sim.m_anchors.size(); ++i) sim.m_anchors[i].m_node->m_battach = 0;
    sim.m_anchors.resizeNoInitialize(0);
  }

  // A rigid body the step pushed must not sleep through the push.
  static void wakeTouched(btSoftBody& sim) {
    for (int i = 0; i < sim.m_rcontacts.size(); ++i) {
      auto* body = const_cast<btRigidBody*>(btRigidBody::upcast(sim.m_rcontacts[i].m_cti.m_colObj));
      if (body && body->getInvMass() > 0) body->activate();
    }
  }
};

SoftBodySolver::SoftBodySolver() : impl_(std::make_unique<Impl>()) {}
SoftBodySolver::~SoftBodySolver() { OnDestroy(); }

bool SoftBodySolver::add(SoftBody& body, std::string& why) {
  if (!impl_->world) {
    PhysicsWorld* physics = PhysicsWorld::current();
    if (!physics) {
      why = "no physics world is running";
      return false;
    }
    impl_->physics = physics;
    impl_->shapesFreed = physics->shapesFreed();
    impl_->world = static_cast<btCollisionWorld*>(physics->nativeWorld());
    impl_->info.m_broadphase = impl_->world->getBroadphase();
    impl_->info.m_dispatcher = impl_->world->getDispatcher();
  }
  const SoftBodyShape& shape = body.shape_;
  std::vector<btScalar> points;
  points.reserve(shape.particles.size() * 3);
  for (const Vector3& p : shape.particles) {
    const Vector3 w = body.transform().transformPoint(p);
    points.insert(points.end(), {w.x, w.y, w.z});
  }
  const int triangleCount = static_cast<int>(shape.triangles.size() / 3);
  std::unique_ptr<btSoftBody> sim(
      btSoftBodyHelpers::CreateFromTriMesh(impl_->info, points.data(), shape.triangles.data(), triangleCount, false));
  if (!sim || sim->m_nodes.size() != static_cast<int>(shape.particles.size())) {
    why = "the simulation could not be built from its mesh";
    return false;
  }
  btSoftBody::Config& cfg = sim->m_cfg;
  cfg.kDP = body.damping;
  cfg.kDF = body.friction;
  cfg.kMT = body.shapeMatching;
  cfg.kPR = body.kind == SoftBodyKind::Volume ? body.pressure : 0.0f;
  cfg.kVC = body.kind == SoftBodyKind::Volume ? body.volumeStiffness : 0.0f;
  cfg.piterations = body.iterations;
  cfg.collisions = btSoftBody::fCollision::SDF_RS;
  sim->m_materials[0]->m_kLST = body.stiffness;
  sim->m_materials[0]->m_kAST = body.stiffness;
  if (body.kind == SoftBodyKind::Cloth) sim->generateBendingConstraints(2, sim->m_materials[0]);
  sim->setTotalMass(body.mass, false);
  if (body.kind == SoftBodyKind::Volume || body.shapeMatching > 0.0f)
    sim->setPose(body.kind == SoftBodyKind::Volume, body.shapeMatching > 0.0f);
  sim->getCollisionShape()->setMargin(kMargin);
  sim->setSoftBodySolver(&impl_->solver);

  Impl::Body entry;
  entry.owner = &body;
  entry.offset = particleCount();
  for (int i = 0; i < sim->m_nodes.size(); ++i) entry.masses.push_back(sim->getMass(i));
  for (int pinned : body.pinnedParticles) sim->setMass(pinned, 0);
  entry.sim = std::move(sim);
  body.solverIndices_.resize(shape.particles.size());
  for (std::size_t i = 0; i < shape.particles.size(); ++i) body.solverIndices_[i] = entry.offset + static_cast<int>(i);
  impl_->bodies.push_back(std::move(entry));
  refresh();
  return true;
}

void SoftBodySolver::remove(SoftBody& body) {
  auto& bodies = impl_->bodies;
  auto it = std::find_if(bodies.begin(), bodies.end(), [&](const Impl::Body& b) { return b.owner == &body; });
  if (it == bodies.end()) return;
  int local = 0;
  if (grabbed_ >= 0 && impl_->locate(grabbed_, local) == &*it) releaseGrab();
  const int removedFrom = it->offset, removedCount = it->sim->m_nodes.size();
  bodies.erase(it);
  if (grabbed_ > removedFrom) grabbed_ -= removedCount;
  int offset = 0;
  for (Impl::Body& b : bodies) {
    b.offset = offset;
    for (int i = 0; i < b.sim->m_nodes.size(); ++i) b.owner->solverIndices_[i] = offset + i;
    offset += b.sim->m_nodes.size();
  }
  refresh();
}

void SoftBodySolver::setPinned(SoftBody& body, int particle, bool pinned) {
  Impl::Body* b = impl_->find(body);
  if (!b || particle < 0 || particle >= b->sim->m_nodes.size()) return;
  int held = -1;
  const bool grabbedHere = grabbed_ >= 0 && impl_->locate(grabbed_, held) == b && held == particle;
  if (!grabbedHere) b->sim->setMass(particle, pinned ? 0 : b->masses[particle]);
  if (pinned) b->sim->m_nodes[particle].m_v.setZero();
}

void SoftBodySolver::refresh() {
  positions_.clear();
  velocities_.clear();
  const Matrix4 toLocal = transform().worldToLocalMatrix();
  for (const Impl::Body& b : impl_->bodies) {
    for (int i = 0; i < b.sim->m_nodes.size(); ++i) {
      const btSoftBody::Node& n = b.sim->m_nodes[i];
      positions_.push_back(Vector3(toLocal * Vector4(glmv(n.m_x), 1.0f)));
      velocities_.push_back(Vector3(toLocal * Vector4(glmv(n.m_v), 0.0f)));
    }
  }
}

Vector3 SoftBodySolver::worldPosition(int particle) const {
  int local = 0;
  Impl::Body* b = impl_->locate(particle, local);
  return b ? glmv(b->sim->m_nodes[local].m_x) : Vector3(0.0f);
}

Vector3 SoftBodySolver::worldVelocity(int particle) const {
  int local = 0;
  Impl::Body* b = impl_->locate(particle, local);
  return b ? glmv(b->sim->m_nodes[local].m_v) : Vector3(0.0f);
}

SoftBody* SoftBodySolver::bodyOf(int particle) const {
  int local = 0;
  Impl::Body* b = impl_->locate(particle, local);
  return b ? b->owner : nullptr;
}

void SoftBodySolver::grab(int particle, const Vector3& worldTarget) {
  int local = 0;
  if (!impl_->locate(particle, local) || !std::isfinite(worldTarget.x + worldTarget.y + worldTarget.z)) {
    log::warning("soft-body solver '" + gameObject().name() + "' cannot grab particle " + std::to_string(particle));
    return;
  }
  releaseGrab();
  grabbed_ = particle;
  grabTarget_ = worldTarget;
  // Weightless to its springs while held, so the body follows it rather than the other way.
  impl_->locate(particle, local)->sim->setMass(local, 0);
}

void SoftBodySolver::moveGrab(const Vector3& worldTarget) {
  if (grabbed_ >= 0 && std::isfinite(worldTarget.x + worldTarget.y + worldTarget.z)) grabTarget_ = worldTarget;
}

void SoftBodySolver::releaseGrab() {
  int local = 0;
  if (Impl::Body* b = grabbed_ >= 0 ? impl_->locate(grabbed_, local) : nullptr) {
    if (!b->owner->isPinned(local))
      b->sim->setMass(local, b->masses[local]);
    else
      b->sim->m_nodes[local].m_v.setZero();
  }
  grabbed_ = -1;
}

namespace {
double g_bulletSeconds = 0.0;  // the main thread's only: solvers step in the frame
}  // namespace

void SoftBodySolver::step(float dt, int substeps) {
  if (!isActiveAndEnabled() || impl_->bodies.empty() || !(dt > 0.0f)) return;
  substeps = std::clamp(substeps, 1, kMaxSubsteps);
  impl_->info.m_gravity = bt(Physics::gravity());
  // The distances to rigid shapes are cached per shape; a freed shape's entries must not be
  // read for the next shape made at its address.
  if (impl_->physics->shapesFreed() != impl_->shapesFreed) {
    impl_->shapesFreed = impl_->physics->shapesFreed();
    impl_->info.m_sparsesdf.Reset();
  }
  const float h = dt / static_cast<float>(substeps);
  const auto started = std::chrono::steady_clock::now();
  for (int k = 0; k < substeps; ++k) {
    int local = 0;
    if (Impl::Body* b = grabbed_ >= 0 ? impl_->locate(grabbed_, local) : nullptr) {
      // The held particle moves as the finger says and drags the rest of the body by its springs.
      btSoftBody::Node& n = b->sim->m_nodes[local];
      btVector3 v = (bt(grabTarget_) - n.m_x) / std::max(h, kGrabLag);
      if (v.length() > kGrabSpeed) v *= kGrabSpeed / v.length();
      n.m_v = v;
    }
    for (Impl::Body& b : impl_->bodies) Impl::anchor(b);
    for (Impl::Body& b : impl_->bodies) b.sim->predictMotion(h);
    for (Impl::Body& b : impl_->bodies) impl_->collide(*b.sim);
    for (Impl::Body& b : impl_->bodies) b.sim->solveConstraints();
    for (Impl::Body& b : impl_->bodies) b.sim->integrateMotion();
    for (Impl::Body& b : impl_->bodies) Impl::wakeTouched(*b.sim);
    ++stepCount_;
  }
  // No anchor outlives the step: its body may be gone before the next one.
  for (Impl::Body& b : impl_->bodies) Impl::unanchor(*b.sim);
  impl_->info.m_sparsesdf.GarbageCollect();
  g_bulletSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  refresh();
}

double SoftBodySolver::bulletSeconds() { return g_bulletSeconds; }

void SoftBodySolver::OnDestroy() {
  if (!impl_) return;
  for (Impl::Body& b : impl_->bodies) {
    b.owner->solver_ = nullptr;
    b.owner->solverIndices_.clear();
  }
  impl_->bodies.clear();
  positions_.clear();
  velocities_.clear();
  grabbed_ = -1;
}

void SoftBodySolver::Register(TypeBuilder<SoftBodySolver>& t) { t.method("ReleaseGrab", &SoftBodySolver::releaseGrab); }

ENGINE_COMPONENT(SoftBodySolver)

}  // namespace engine
