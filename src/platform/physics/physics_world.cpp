// The physics world: the module, the simulation's construction, each fixed step, and the
// poses written back to the objects (with interpolation between steps).
#include "platform/physics/physics_world_impl.h"

namespace engine {

// Bullet reserves these pools up front, so the counts set memory that even an empty world takes.
btDefaultCollisionConstructionInfo PhysicsWorld::Impl::poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

PhysicsWorld::Impl::Impl(Runtime& r) : rt(r) {
  world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
  world->setGravity(btVector3(0, -9.81f, 0));
  filter.impl = this;
  world->getPairCache()->setOverlapFilterCallback(&filter);
  // This callback is a global of Bullet, shared by every world in the process.
  gContactAddedCallback = combineMaterials;
}

// Constraints go before the bodies they refer to. The components can outlive this world, so each
// loses its native pointer and PhysicsWorld::of then returns null for it. The world is released
// while the dispatcher, broadphase and solver it points to still exist.
PhysicsWorld::Impl::~Impl() {
  for (auto& j : joints) {
    destroyConstraint(*j);
    setNativeOf(*j->joint, nullptr);
  }
  for (auto& c : colliders) {
    removeObject(*c);
    setNativeOf(*c->collider, nullptr);
  }
  for (auto& b : bodies) {
    if (b->inWorld) world->removeRigidBody(b->body.get());
    setNativeOf(*b->rb, nullptr);
  }
  world.reset();
}

// Structural changes are gathered behind flags and applied here in a fixed order: colliders choose
// bodies and build shapes, bodies are rebuilt from them, and joints come last because they attach
// to the finished bodies.
void PhysicsWorld::Impl::sync() {
  if (!structureDirty) return;
  structureDirty = false;
  if (reorder) sortBodies();
  for (auto& c : colliders) {
    BodyNative* want = bodyFor(*c->collider);
    if (want == c->body && !c->dirty) continue;
    // Both the body that loses the collider and the one that gains it must be rebuilt, so the old
    // one is marked before the link changes.
    if (c->body) c->body->dirty = true;
    removeObject(*c);
    c->body = want;
    ++bodyLinks;
    c->dirty = false;
    c->trigger = c->collider->isTrigger();
    if (!buildShape(*c)) continue;
    // A collider without a body gets its own object. If its pose is not finite it stays out of the
    // world until syncPoses sees a finite one.
    if (want)
      want->dirty = true;
    else if (finite(colliderPose(*c)))
      addObject(*c, false);
  }
  for (auto& b : bodies) {
    if (b->dirty) rebuildBody(*b);
  }
  // Retired objects and shapes are freed only now, after the rebuilds above have stopped using
  // them.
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

void PhysicsWorld::Impl::syncPoses() {
  sync();
  for (auto& bp : bodies) {
    BodyNative& b = *bp;
    if (!b.inWorld) continue;
    const Transform& t = *b.transform;
    // A version other than the last one recorded means that something outside the physics moved
    // the object. The physics records the version after its own writes, so they are not taken for
    // moves.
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
    // A requested move is applied after a changed transform, so it wins when both are present.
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
    // The version is recorded before the pose is checked, so a bad pose is looked at once and not
    // on every call.
    c.poseVersion = t.poseVersion();
    if (!finite(t.position()) || !finite(t.rotation())) continue;  // stays where it was
    if (!c.object) {
      addObject(c, false);
      continue;
    }
    c.object->setWorldTransform(colliderPose(c));
    world->updateSingleAabb(c.object.get());
  }
  // Followers take their pose from the body, so they are placed after all the bodies have moved.
  for (auto& bp : bodies) {
    if (!bp->inWorld) continue;
    for (ColliderNative* f : bp->followers) {
      if (!f->object) continue;
      f->object->setWorldTransform(bp->body->getWorldTransform() * f->local);
      world->updateSingleAabb(f->object.get());
    }
  }
}

// The interpolation transform is set as well, so Bullet sees no motion between the old and new
// place. Making the previous and current poses equal keeps interpolate() from sliding the object
// across the gap.
void PhysicsWorld::Impl::teleport(BodyNative& b, const btTransform& frame) {
  b.body->setWorldTransform(frame);
  b.body->setInterpolationWorldTransform(frame);
  b.body->activate(true);
  world->updateSingleAabb(b.body.get());
  const Transform& t = *b.transform;
  b.poseVersion = t.poseVersion();
  b.prevPos = b.curPos = t.position();
  b.prevRot = b.curRot = t.rotation();
}

void PhysicsWorld::Impl::writePose(BodyNative& b) {
  const btTransform& frame = b.body->getWorldTransform();
  const Quaternion rot = glmq(frame.getRotation());
  // The body's frame sits at the centre of mass, so the turned offset is taken off to get the
  // object's position. With com (0, 1, 0), a turn of 90 degrees about z and an origin of (0, 5,
  // 0), the offset becomes (-1, 0, 0) and the position (1, 5, 0).
  const Vector3 pos = glmv(frame.getOrigin()) - rot * b.com;
  b.prevPos = b.curPos;
  b.prevRot = b.curRot;
  b.curPos = pos;
  b.curRot = rot;
  Transform& t = *b.transform;
  t.setPositionAndRotation(pos, rot);
  b.poseVersion = t.poseVersion();
}

void PhysicsWorld::Impl::step(float dt) {
  syncPoses();
  for (auto& bp : bodies) {
    BodyNative& b = *bp;
    if (!b.inWorld) continue;
    btRigidBody& body = *b.body;
    if (!b.rb->isKinematic() && body.isActive()) {
      // Dividing slows the body without reversing it, however large a positive drag is: at drag 1
      // and dt 0.02, a speed of 5.1 becomes 5.
      body.setLinearVelocity(body.getLinearVelocity() / (1.0f + dt * b.rb->drag()));
      btVector3 w = body.getAngularVelocity() / (1.0f + dt * b.rb->angularDrag());
      const float maxW = b.rb->maxAngularVelocity();
      // Scaling keeps the axis of spin: with a limit of 7, a spin of 14 is halved.
      if (w.length2() > maxW * maxW) w *= maxW / w.length();
      body.setAngularVelocity(w);
    }
    b.preVelocity = body.getLinearVelocity();
  }
  for (auto& j : joints) prepareJoint(*j, dt);
  const auto stepStart = std::chrono::steady_clock::now();
  // Zero substeps makes Bullet advance once by exactly dt, with no time accumulator of its own.
  world->stepSimulation(dt, 0, dt);
  stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
  anyInterpolation = false;
  for (BodyNative* bp : writeOrder) {
    BodyNative& b = *bp;
    b.written = false;
    if (!b.inWorld) continue;
    // The transform has not been written yet in this step, so it still holds the pose from before
    // and can restore the body.
    if (!finite(b.body->getWorldTransform()) || !finite(glmv(b.body->getLinearVelocity()))) {
      log::warning("the simulation of '" + b.rb->gameObject().name() + "' blew up; it is put back at rest");
      b.body->setLinearVelocity(btVector3(0, 0, 0));
      b.body->setAngularVelocity(btVector3(0, 0, 0));
      teleport(b, bodyFrame(b));
      continue;
    }
    // A body asleep has not moved: its object is where the last write put it.
    if (b.rb->isKinematic() || !b.body->isActive()) {
      // A kinematic pose is written back only if the transform is unchanged since the last sync; a
      // newer move is kept for the next one.
      if (b.rb->isKinematic() && b.transform->poseVersion() == b.poseVersion) writePose(b);
      continue;
    }
    writePose(b);
    b.written = true;
    if (b.rb->interpolation() != RigidbodyInterpolation::None) anyInterpolation = true;
  }
  collectContacts();
  checkBreaks(dt);
}

// Shown poses lie between the last two steps: with dt 0.02 and 0.005 since the step, alpha is
// 0.25, a quarter of the way from the previous pose to the current one. The body itself is not
// moved.
void PhysicsWorld::Impl::interpolate() {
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
      // Only the position is carried forward, by velocity times elapsed time; the rotation stays
      // at the last step's.
      pos = b.curPos + glmv(b.body->getLinearVelocity()) * since;
    }
    Transform& t = *b.transform;
    t.setPositionAndRotation(pos, rot);
    // Without this, syncPoses would take the shown pose for a move and teleport the body to it.
    b.poseVersion = t.poseVersion();
  }
}

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::current() {
  Runtime* rt = Runtime::currentOrNull();
  return rt ? rt->module<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::of(const Rigidbody& body) { return nativeOf(body) ? nativeOf(body)->module : nullptr; }

PhysicsWorld* PhysicsWorld::of(const Collider& collider) {
  return nativeOf(collider) ? nativeOf(collider)->module : nullptr;
}

PhysicsWorld* PhysicsWorld::of(const Joint& joint) { return nativeOf(joint) ? nativeOf(joint)->module : nullptr; }

void PhysicsWorld::physicsStep(float dt) { impl_->step(dt); }

double PhysicsWorld::stepSeconds() const { return impl_->stepSeconds; }

void* PhysicsWorld::nativeWorld() const { return impl_->world.get(); }

std::uint64_t PhysicsWorld::shapesFreed() const { return impl_->shapesFreed; }

void PhysicsWorld::physicsEvents() { impl_->deliver(); }

void PhysicsWorld::pointerEvents() {
  // Interpolation runs first, so pointer handlers read the poses that are shown.
  impl_->interpolate();
  impl_->pointer();
}

Vector3 PhysicsWorld::gravity() const { return glmv(impl_->world->getGravity()); }

void PhysicsWorld::setGravity(const Vector3& g) {
  if (!finite(g)) {
    log::warning("non-finite gravity is refused");
    return;
  }
  impl_->world->setGravity(bt(g));
  // A sleeping body would ignore the new gravity, so those that use it are woken.
  for (auto& b : impl_->bodies) {
    if (b->body && b->rb->useGravity()) b->body->activate(true);
  }
}

namespace {
// Every runtime gets a world, stepped before modules that read poses.
const bool registered =
    registerModule({"physics", 100, [](Runtime& rt) { return std::make_unique<PhysicsWorld>(rt); }});
}  // namespace

}  // namespace engine
