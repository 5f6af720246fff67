// Bodies and colliders in the physics world: their shapes, their compound bodies, their
// settings, and the forces and velocities the Rigidbody component asks for.
#include "platform/physics/physics_world_impl.h"

namespace engine {

// Asked of every collider whenever the world's make-up changed, so a level's build asks it once
// per collider per collider added: the exact type test of a final type, not a cast.
BodyNative* PhysicsWorld::Impl::bodyFor(const Collider& c) const {
  // Climbs from the collider's own object through its parents, so the nearest body wins. A body
  // with no native state, or one that belongs to another world, is passed over and the climb goes
  // on.
  for (const GameObject* g = &c.gameObject(); g; g = g->parent()) {
    for (const auto& comp : g->components()) {
      auto* rb = detail::componentAs<Rigidbody>(comp.get());
      if (rb && nativeOf(*rb) && owns(nativeOf(*rb))) return nativeOf(*rb);
    }
  }
  return nullptr;
}

bool PhysicsWorld::Impl::owns(const BodyNative* b) const { return b->world == this; }

// Makes the Bullet shape for a collider from its description and the object's scale, and records
// the volume that later decides its share of the body's mass. False means the collider has no
// usable shape and stays out of the world.
bool PhysicsWorld::Impl::buildShape(ColliderNative& c) {
  // The old shape may still be part of a body until that body is rebuilt.
  if (c.shape) retiredShapes.push_back(std::move(c.shape));
  // Bullet's mesh shape only points at the index array, which in turn points at these two buffers.
  // Moving a vector keeps its heap block where it is, so an old shape still in use goes on reading
  // valid memory.
  if (c.meshArray) retiredMeshes.push_back(std::move(c.meshArray));
  retiredMeshData.push_back(std::move(c.meshVertices));
  retiredMeshIndices.push_back(std::move(c.meshIndices));
  const ShapeDesc d = c.collider->shape();
  // A mirrored object has negative scale, but sizes must be positive. Mirroring of the collider's
  // centre is dealt with in colliderPose, which keeps the sign.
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
      // A smallest half extent of 0.1 gives a margin of 0.025; from 0.16 upwards the cap of 0.04
      // applies.
      box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));  // keeps thin boxes whole
      c.volume = 8.0f * half.x * half.y * half.z;
      c.shape = std::move(box);
      break;
    }
    case ShapeDesc::Sphere: {
      // A sphere stays round under uneven scale by taking the largest factor: radius 0.5 with
      // scale (1,3,2) becomes 1.5.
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
      // The two axes across the capsule scale its radius, the larger one winning, while the axis
      // along it scales only the height.
      const float r = d.radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      const float h = d.height * s[axis];
      if (!std::isfinite(r) || !std::isfinite(h) || r <= 0.0f) {
        log::warning("capsule collider on " + who + " has no size; it is left out of the world");
        return false;
      }
      // Bullet's capsule height leaves out the round caps. Height 2 with radius 0.5 leaves a
      // cylinder of 1; height 0.8 would leave -0.2, which is raised to 0, and the capsule becomes
      // a sphere.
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
  // Inside a compound a part has no collision object of its own, so the shape itself carries the
  // way back to its collider.
  c.shape->setUserPointer(&c);
  return true;
}

// Copies the mesh into buffers owned by the collider, with the scale already applied, and builds a
// Bullet triangle tree over them. Returns false when no usable triangle is left.
bool PhysicsWorld::Impl::buildMesh(ColliderNative& c, const ShapeDesc& d, const Vector3& scale) {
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
    // The test uses unscaled vertices, and meshVerticesMoved applies the same limit. Right-angled
    // legs of 0.0003 give a squared length of 8.1e-15, so that triangle is dropped.
    if (!finite(n) || glm::dot(n, n) <= 1e-14f) continue;  // degenerate triangles give no normal
    c.meshIndices.insert(c.meshIndices.end(), {int(a), int(b), int(e)});
  }
  if (c.meshIndices.empty()) return false;
  btIndexedMesh mesh;
  mesh.m_numTriangles = static_cast<int>(c.meshIndices.size() / 3);
  // Bullet keeps these pointers and copies nothing, so from here on both buffers may be
  // overwritten in place but not resized while the shape lives.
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

// The shape already contains the scale, so the pose holds only rotation and position. The centre
// uses the signed scale: a centre at x = 1 on an object scaled by -2 lands at x = -2 in the
// object's turned frame.
btTransform PhysicsWorld::Impl::colliderPose(const ColliderNative& c) const {
  const Transform& t = c.collider->transform();
  const Vector3 centre = c.collider->shape().center * t.lossyScale();
  return btTransform(bt(t.rotation()), bt(t.position() + t.rotation() * centre));
}

void PhysicsWorld::Impl::removeObject(ColliderNative& c) {
  if (c.object) world->removeCollisionObject(c.object.get());
  c.object.reset();
}

// Puts a collider into the world as a collision object of its own. A follower belongs to a body
// and is kinematic, so rebuildBody must have set c.local first; any other collider is static and
// stands at its own transform.
void PhysicsWorld::Impl::addObject(ColliderNative& c, bool follower) {
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  c.object->setUserIndex(kColliderTag);
  c.object->setUserPointer(&c);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags |= follower ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object->setCollisionFlags(flags);
  // A follower has to stay awake, since its body can carry it into others at any time.
  if (follower) c.object->setActivationState(DISABLE_DEACTIVATION);
  c.object->setWorldTransform(follower ? c.body->body->getWorldTransform() * c.local : colliderPose(c));
  c.object->setFriction(c.collider->material().dynamicFriction);
  world->addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // The version is noted so that a later move of the transform can be told from the pose used
  // here.
  c.poseVersion = c.collider->transform().poseVersion();
}

btTransform PhysicsWorld::Impl::bodyFrame(const BodyNative& b) const {
  const Transform& t = b.rb->transform();
  // Bullet puts a body's origin at its centre of mass, so the frame is the object's pose shifted
  // by com, which is measured in the object's space without scale. bodyPose does the reverse.
  return btTransform(bt(t.rotation()), bt(t.position() + t.rotation() * b.com));
}

// Puts a body together again from its colliders: sorts them, finds the centre of mass, picks a
// shape, places the Bullet body and applies its settings. It makes the Bullet body on the first
// call and reuses it later, so velocities survive a rebuild.
void PhysicsWorld::Impl::rebuildBody(BodyNative& b) {
  b.dirty = false;
  // The old followers leave the world while the list still names them; new objects are made at the
  // end, once the body has its new frame.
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
    // The floor keeps the total above zero, so the division below is defined even for a
    // vanishingly small part.
    const float v = std::max(c->volume, 1e-9f);
    weighted += c->local.getOrigin() * v;
    volume += v;
  }
  // The centre is the average of the parts' origins weighted by volume. Volumes 1 and 3 at x = 0
  // and x = 4 give (0 + 12) / 4 = 3, and the parts then sit at -3 and 1 from it.
  b.com = volume > 0.0f ? glmv(weighted / volume) : Vector3(0.0f);
  const btTransform comShift(btQuaternion::getIdentity(), bt(b.com));
  for (ColliderNative* c : b.parts) c->local = comShift.inverse() * c->local;
  for (ColliderNative* c : b.followers) c->local = comShift.inverse() * toObject * colliderPose(*c);

  btCollisionShape* shape = nullptr;
  b.compound.reset();
  // One part has its centre of mass at its own origin, so the offset is only rounding and the
  // rotation decides. An unturned part is used directly; a turned one needs a compound to hold its
  // rotation.
  if (b.parts.size() == 1 && b.parts[0]->local.getRotation().getAngle() < 1e-4f &&
      b.parts[0]->local.getOrigin().length2() < 1e-10f) {
    shape = b.parts[0]->shape.get();
  } else if (!b.parts.empty()) {
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
    for (ColliderNative* c : b.parts) b.compound->addChildShape(c->local, c->shape.get());
    shape = b.compound.get();
  } else {
    // Bullet needs a shape on every body, so one without solid parts gets an empty shape, made
    // once and kept.
    if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
    shape = b.empty.get();
  }

  // The body is taken out while its shape, mass and flags change, because Bullet sorts it by them
  // on adding. inWorld stays true meanwhile, which makes applySettings wake a rebuilt body.
  if (b.inWorld) world->removeRigidBody(b.body.get());
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(b.rb->mass(), nullptr, shape);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBodyTag);
    b.body->setUserPointer(&b);
    // The new body's own motion is nothing yet: it starts with what the component kept.
    b.body->setLinearVelocity(bt(physics_detail::Access::keptVelocity(*b.rb)));
    b.body->setAngularVelocity(bt(physics_detail::Access::keptAngularVelocity(*b.rb)));
  } else {
    b.body->setCollisionShape(shape);
  }
  const btTransform frame = bodyFrame(b);
  b.body->setWorldTransform(frame);
  b.body->setInterpolationWorldTransform(frame);
  b.poseVersion = t.poseVersion();
  // Previous and current pose are made equal, so nothing is blended between the old place and the
  // new one.
  b.curPos = b.prevPos = t.position();
  b.curRot = b.prevRot = t.rotation();
  applySettings(b);
  // The filter groups are given outright; Bullet's default would put a kinematic body in the
  // static group, which does not pair with itself.
  world->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  for (ColliderNative* f : b.followers) addObject(*f, true);
  for (auto& j : joints) {
    // Bullet measures joint frames from the centre of mass, which may just have moved. Joints not
    // yet built are marked too, since the body they wait for may be this one.
    if (j->own == &b || j->connected == &b || !j->built) j->dirty = true;
  }
}

btVector3 PhysicsWorld::Impl::inertiaOf(const BodyNative& b, float mass) const {
  // Without parts the body turns like a solid cube with edges of 1 m: mass 6 gives an inertia of 1
  // about each axis.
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
    // Must use the same volume floor as rebuildBody, or the shares would not match the centre of
    // mass. Mass 4 over volumes 1 and 3 gives parts of 1 and 3.
    const float m = mass * std::max(c->volume, 1e-9f) / volume;
    btVector3 local;
    c->shape->calculateLocalInertia(m, local);
    const btMatrix3x3 r(c->local.getRotation());
    // Turns the part's diagonal inertia from its own axes into the body's.
    const btMatrix3x3 rotated = r.scaled(local) * r.transpose();
    const btVector3 d = c->local.getOrigin();
    // This is the squared distance on the diagonal minus the products of the offsets. Masses 1 and
    // 3 at x = -3 and x = 1 add 1*9 + 3*1 = 12 about Y and Z, and nothing about X.
    const btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(),
                            d.dot(d) - d.y() * d.y(), -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(),
                            d.dot(d) - d.z() * d.z());
    for (int i = 0; i < 3; ++i) sum[i] += rotated[i] + shift[i] * m;
  }
  return btVector3(sum[0][0], sum[1][1], sum[2][2]);
}

// Copies the component's settings to the Bullet body. Mass comes first, because the flags, the
// inertia tensor and the gravity force below all depend on it.
void PhysicsWorld::Impl::applySettings(BodyNative& b) {
  btRigidBody& body = *b.body;
  const Rigidbody& rb = *b.rb;
  if (rb.isKinematic()) {
    // Zero mass is Bullet's sign for a body that forces do not move; it also sets the static flag,
    // so the flags are read afterwards.
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setActivationState(DISABLE_DEACTIVATION);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    body.setMassProps(rb.mass(), inertiaOf(b, rb.mass()));
    // A body that was kinematic must be allowed to sleep again. Plain setActivationState refuses
    // to leave DISABLE_DEACTIVATION, hence the forced call.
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
  // A factor of 0 stops motion along that world axis: freezing only Y gives (1, 0, 1).
  body.setLinearFactor(btVector3(freeze & kFreezePositionX ? 0 : 1, freeze & kFreezePositionY ? 0 : 1,
                                 freeze & kFreezePositionZ ? 0 : 1));
  body.setAngularFactor(btVector3(freeze & kFreezeRotationX ? 0 : 1, freeze & kFreezeRotationY ? 0 : 1,
                                  freeze & kFreezeRotationZ ? 0 : 1));
  body.setDamping(0, 0);  // drag is applied by the step itself, so that values above 1 mean something
  // The threshold is energy per unit of mass, v*v/2, so 0.005 gives a speed of 0.1. The same
  // number serves for metres and radians per second, and a negative threshold counts as 0.
  const float sleepSpeed = std::sqrt(2.0f * std::max(rb.sleepThreshold(), 0.0f));
  body.setSleepingThresholds(sleepSpeed, sleepSpeed);
  if (rb.useGravity()) {
    // Bullet gives world gravity to a body on adding it unless this flag is set, so the flag and
    // the gravity value have to change together.
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(world->getGravity());
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  if (b.inWorld) body.activate(true);
}

void PhysicsWorld::Impl::sortBodies() {
  writeOrder.clear();
  for (auto& b : bodies) {
    b->depth = depthOf(b->rb->gameObject());
    writeOrder.push_back(b.get());
  }
  std::stable_sort(writeOrder.begin(), writeOrder.end(), [](const auto* x, const auto* y) {
    // Lower depth goes first and serial settles ties, so depth 0 with serial 5 comes before depth
    // 1 with serial 2, whatever the order of the list.
    return x->depth != y->depth ? x->depth < y->depth : x->serial < y->serial;
  });
  reorder = false;
}

// Only registers the body; the Bullet body itself is made later by rebuildBody. A second call for
// the same body does nothing.
void PhysicsWorld::addBody(Rigidbody& body) {
  if (nativeOf(body)) return;
  auto b = std::make_unique<BodyNative>();
  b->rb = &body;
  b->transform = &body.transform();
  b->module = this;
  b->world = impl_.get();
  const Transform& t = body.transform();
  // The pose to return to is taken only from finite values; otherwise the defaults of BodyNative
  // stand.
  if (finite(t.position()) && finite(t.rotation())) {
    b->goodPos = t.position();
    b->goodRot = t.rotation();
  }
  b->serial = impl_->nextSerial++;
  setNativeOf(body, b.get());
  impl_->bodies.push_back(std::move(b));
  impl_->reorder = true;
  impl_->structureDirty = true;
  for (auto& j : impl_->joints) {
    if (!j->built) j->dirty = true;
  }
}

void PhysicsWorld::removeBody(Rigidbody& body) {
  BodyNative* b = nativeOf(body);
  if (!b) return;
  // Unlinked first, so that calls coming back to this world for the component find no native state
  // and leave the Bullet body alone.
  setNativeOf(body, nullptr);
  auto& list = impl_->bodies;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == b; });
  if (it == list.end()) return;
  // The component takes the velocities back; rebuildBody starts a new Bullet body from the ones it
  // keeps.
  body.setVelocity(glmv(b->body ? b->body->getLinearVelocity() : btVector3(0, 0, 0)));
  body.setAngularVelocity(glmv(b->body ? b->body->getAngularVelocity() : btVector3(0, 0, 0)));
  // Joints go before the body, because Bullet constraints refer to the bodies they join.
  impl_->removeJointsOf(*b);
  for (ColliderNative* f : b->followers) impl_->removeObject(*f);
  for (auto& c : impl_->colliders) {
    if (c->body == b) {
      c->body = nullptr;
      // Its colliders stay registered and are marked for refitting, now without this body.
      c->dirty = true;
    }
  }
  ++impl_->bodyLinks;
  if (b->inWorld) impl_->world->removeRigidBody(b->body.get());
  std::erase(impl_->writeOrder, b);
  // Holds the native body past the erase, so it is freed only when this function returns, after
  // its last link is gone.
  std::unique_ptr<BodyNative> owned = std::move(*it);
  list.erase(it);
  impl_->structureDirty = true;
}

void PhysicsWorld::bodySettingsChanged(Rigidbody& body) {
  BodyNative* b = nativeOf(body);
  if (!b || !b->body) return;
  const bool wasKinematic = b->body->isKinematicObject();
  // Bullet files a body as moving or not when it is added, so switching kinematic on or off takes
  // a removal and a new adding around the settings. Other changes can be applied in place.
  if (wasKinematic != body.isKinematic() && b->inWorld) {
    impl_->world->removeRigidBody(b->body.get());
    impl_->applySettings(*b);
    impl_->world->addRigidBody(b->body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Frees the collision data cached for the body's pairs, so contacts are worked out anew for
    // its new kind.
    impl_->world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(b->body->getBroadphaseHandle(),
                                                                                  &impl_->dispatcher);
  } else {
    impl_->applySettings(*b);
  }
}

Vector3 PhysicsWorld::velocity(const Rigidbody& body) const {
  BodyNative* b = nativeOf(body);
  // Not built yet (before the first step): what the component keeps, not a call back to it.
  if (!b || !b->body) return physics_detail::Access::keptVelocity(body);
  // This is the speed of the centre of mass, which on a spinning body can differ from that of the
  // object's origin.
  return glmv(b->body->getLinearVelocity());
}

void PhysicsWorld::setVelocity(Rigidbody& body, const Vector3& v) {
  // Pending changes are applied first, so a body added this frame already has its Bullet body. A
  // kinematic body ignores the call.
  impl_->sync();
  BodyNative* b = nativeOf(body);
  if (!b || !b->body || body.isKinematic()) return;
  b->body->setLinearVelocity(bt(v));
  b->body->activate(true);
}

Vector3 PhysicsWorld::angularVelocity(const Rigidbody& body) const {
  BodyNative* b = nativeOf(body);
  if (!b || !b->body) return physics_detail::Access::keptAngularVelocity(body);
  return glmv(b->body->getAngularVelocity());
}

void PhysicsWorld::setAngularVelocity(Rigidbody& body, const Vector3& w) {
  impl_->sync();
  BodyNative* b = nativeOf(body);
  if (!b || !b->body || body.isKinematic()) return;
  b->body->setAngularVelocity(bt(w));
  // A sleeping body would not be moved by the step, so the new spin has to wake it.
  b->body->activate(true);
}

void PhysicsWorld::bodyPose(const Rigidbody& body, Vector3& position, Quaternion& rotation) const {
  impl_->sync();
  BodyNative* b = nativeOf(body);
  if (!b || !b->body) {
    position = body.transform().position();
    rotation = body.transform().rotation();
    return;
  }
  const btTransform& frame = b->body->getWorldTransform();
  rotation = glmq(frame.getRotation());
  // Undoes bodyFrame: with no rotation, a frame origin at y = 5 and a com of (0,1,0) give an
  // object at y = 4.
  position = glmv(frame.getOrigin()) - rotation * b->com;
}

Vector3 PhysicsWorld::worldCenterOfMass(const Rigidbody& body) const {
  impl_->sync();
  BodyNative* b = nativeOf(body);
  if (!b || !b->body) return body.transform().position();
  return glmv(b->body->getCenterOfMassPosition());
}

void PhysicsWorld::addForce(Rigidbody& body, const Vector3& force, ForceMode mode) {
  impl_->sync();
  BodyNative* b = nativeOf(body);
  if (!b || !b->body || body.isKinematic()) return;
  btRigidBody& rb = *b->body;
  rb.activate(true);
  const btVector3 f = bt(force);
  switch (mode) {
    case ForceMode::Force: rb.applyCentralForce(f); break;
    // The step divides by mass again, so 3 m/s² on a mass of 2 becomes a force of 6 and speeds the
    // body up by 3.
    case ForceMode::Acceleration: rb.applyCentralForce(f * body.mass()); break;
    case ForceMode::Impulse: rb.applyCentralImpulse(f); break;
    // Setting a velocity bypasses the axis factors that Bullet applies to forces and impulses, so
    // they are multiplied in here to keep frozen axes still.
    case ForceMode::VelocityChange: rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor()); break;
  }
}

void PhysicsWorld::addTorque(Rigidbody& body, const Vector3& torque, ForceMode mode) {
  impl_->sync();
  BodyNative* b = nativeOf(body);
  if (!b || !b->body || body.isKinematic()) return;
  btRigidBody& rb = *b->body;
  rb.activate(true);
  const btVector3 t = bt(torque);
  // Mass-free modes scale by the inertia about the torque's axis in world space.
  auto inertiaTimes = [&](const btVector3& a) {
    const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
    const btVector3 inv = rb.getInvInertiaDiagLocal();
    // Bullet stores the inverse, and an axis with inverse 0 cannot turn; it yields 0 instead of a
    // division by zero.
    const btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                            inv.z() > 0 ? 1 / inv.z() : 0);
    // Into the body's axes, times the inertia, and back to world space. Unrotated, with an inertia
    // of 2 about X, an acceleration of (3,0,0) asks for a torque of (6,0,0).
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
  BodyNative* b = nativeOf(body);
  if (!b || !b->body || body.isKinematic()) return;
  btRigidBody& rb = *b->body;
  rb.activate(true);
  // The lever arm runs from the centre of mass. An arm of (1,0,0) with a force of (0,10,0) gives a
  // torque of (0,0,10) besides the push.
  const btVector3 rel = bt(point) - rb.getCenterOfMassPosition();
  const btVector3 f = bt(force);
  switch (mode) {
    case ForceMode::Force: rb.applyForce(f, rel); break;
    case ForceMode::Acceleration: rb.applyForce(f * body.mass(), rel); break;
    case ForceMode::Impulse: rb.applyImpulse(f, rel); break;
    // Scaling by mass makes the linear speed change by exactly f on free axes; the spin gained
    // still depends on the mass and the inertia.
    case ForceMode::VelocityChange: rb.applyImpulse(f * body.mass(), rel); break;
  }
}

void PhysicsWorld::movePosition(Rigidbody& body, const Vector3& position) {
  impl_->sync();
  BodyNative* b = nativeOf(body);
  if (!b || !b->body) return;
  // The first move since the last one was carried out starts from the present pose. A later one
  // builds on the pending target, so movePosition and moveRotation combine in either order.
  if (!b->movePending) b->moveTarget = b->body->getWorldTransform();
  b->moveTarget.setOrigin(bt(position) + b->moveTarget.getBasis() * bt(b->com));
  b->movePending = true;
}

void PhysicsWorld::moveRotation(Rigidbody& body, const Quaternion& rotation) {
  impl_->sync();
  BodyNative* b = nativeOf(body);
  if (!b || !b->body) return;
  if (!b->movePending) b->moveTarget = b->body->getWorldTransform();
  // The turn is about the object's origin, not the centre of mass, so that origin is worked out
  // before the rotation is replaced. With com (0,1,0) and a quarter turn about Z, the centre moves
  // to (-1,0,0) from the origin, which stays put.
  const btVector3 objectOrigin = b->moveTarget.getOrigin() - b->moveTarget.getBasis() * bt(b->com);
  b->moveTarget.setRotation(bt(glm::normalize(rotation)));
  b->moveTarget.setOrigin(objectOrigin + b->moveTarget.getBasis() * bt(b->com));
  b->movePending = true;
}

void PhysicsWorld::setSleeping(Rigidbody& body, bool asleep) {
  impl_->sync();
  BodyNative* b = nativeOf(body);
  if (!b || !b->body || body.isKinematic()) return;
  if (asleep) {
    // Cleared so that the body does not carry on with its old motion when it wakes.
    b->body->setLinearVelocity(btVector3(0, 0, 0));
    b->body->setAngularVelocity(btVector3(0, 0, 0));
    b->body->setActivationState(ISLAND_SLEEPING);
  } else {
    b->body->activate(true);
  }
}

bool PhysicsWorld::isSleeping(const Rigidbody& body) const {
  BodyNative* b = nativeOf(body);
  // A body that is not built yet counts as awake, and so does a kinematic one, whose state is
  // DISABLE_DEACTIVATION.
  return b && b->body && b->body->getActivationState() == ISLAND_SLEEPING;
}

// Only registers the collider; its shape and its body are settled when the changed structure is
// next brought up to date.
void PhysicsWorld::addCollider(Collider& collider) {
  if (nativeOf(collider)) return;
  auto c = std::make_unique<ColliderNative>();
  c->collider = &collider;
  c->module = this;
  c->serial = impl_->nextSerial++;
  setNativeOf(collider, c.get());
  impl_->colliders.push_back(std::move(c));
  impl_->structureDirty = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
  ColliderNative* c = nativeOf(collider);
  if (!c) return;
  setNativeOf(collider, nullptr);
  auto& list = impl_->colliders;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
  if (it == list.end()) return;
  impl_->removeObject(*c);
  impl_->forgetPairs(*c);
  // A collider being destroyed still counts as alive here; its pairs go at the next removal.
  impl_->forgetDestroyedIgnores();
  if (c->body) {
    // The body must be rebuilt without this part. Leaving the pointer in either list would have
    // rebuildBody touch a collider that may be freed by then.
    c->body->dirty = true;
    std::erase(c->body->parts, c);
    std::erase(c->body->followers, c);
  }
  // Kept for now instead of freed, because the body's compound can still refer to this shape until
  // the rebuild.
  impl_->retired.push_back(std::move(*it));
  list.erase(it);
  impl_->structureDirty = true;
}

void PhysicsWorld::colliderChanged(Collider& collider) {
  ColliderNative* c = nativeOf(collider);
  if (!c) return;
  c->dirty = true;
  impl_->structureDirty = true;
  // A replaced mesh must be in place before anything else asks the world.
  impl_->sync();
}

// The quick way to change a mesh whose triangles stay the same: overwrites the vertices and refits
// the tree. False asks the caller for a full rebuild, and since each check comes before the first
// write, the shape is then still untouched.
bool PhysicsWorld::meshVerticesMoved(Collider& collider) {
  ColliderNative* c = nativeOf(collider);
  if (!c || c->dirty || c->kind != ShapeDesc::Mesh || !c->shape || !c->object) return false;
  const ShapeDesc d = collider.shape();
  // The buffer holds three numbers per vertex, so 100 vertices must match 300 entries; writing
  // more would run past its end.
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
    // Written into the existing buffer, since Bullet reads the vertices through the pointer given
    // in buildMesh.
    c->meshVertices[3 * i] = q.x();
    c->meshVertices[3 * i + 1] = q.y();
    c->meshVertices[3 * i + 2] = q.z();
    lo.setMin(q);
    hi.setMax(q);
  }
  // Refitting keeps the tree's layout and only works out its boxes again, within the new bounds lo
  // and hi.
  static_cast<btBvhTriangleMeshShape*>(c->shape.get())->refitTree(lo, hi);
  // The world keeps its own box around the object for finding pairs, and it must follow the new
  // vertices.
  impl_->world->updateSingleAabb(c->object.get());
  return true;
}

Rigidbody* PhysicsWorld::attachedBody(const Collider& collider) const {
  // Searches the hierarchy now instead of using the stored link, so the answer holds even before
  // pending changes are applied.
  BodyNative* b = impl_->bodyFor(collider);
  return b ? b->rb : nullptr;
}

// Tests the ray against this one collider, whatever stands in front of it. On a miss hit is left
// unchanged.
bool PhysicsWorld::raycastCollider(const Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance) {
  if (!impl_->validRay(ray, maxDistance, "a collider raycast")) return false;
  impl_->syncPoses();
  ColliderNative* c = nativeOf(collider);
  btCollisionObject* object = nullptr;
  btTransform pose;
  if (!c || !impl_->shapePose(*c, object, pose)) return false;
  const Vector3 dir = glm::normalize(ray.direction);
  // Very long or unbounded distances are cut to kRayReach, which keeps the end point computable.
  const float reach = std::min(maxDistance, kRayReach);
  const btVector3 from = bt(ray.origin), to = bt(ray.origin + dir * reach);
  Impl::RayCallback cb(from, to);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), object, c->shape.get(), pose, cb);
  if (!cb.hasHit()) return false;
  // The direction has unit length, so the hit fraction times reach is the distance: 0.25 of 20 is
  // 5.
  hit = impl_->makeHit(object, c, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * reach);
  return true;
}

Bounds PhysicsWorld::colliderBounds(const Collider& collider) {
  impl_->syncPoses();
  ColliderNative* c = nativeOf(collider);
  btCollisionObject* object = nullptr;
  btTransform pose;
  Bounds out;
  out.center = collider.transform().position();
  // A collider with no shape in the world gets bounds at its object's position, with the default
  // extents.
  if (!c || !impl_->shapePose(*c, object, pose)) return out;
  btVector3 lo, hi;
  c->shape->getAabb(pose, lo, hi);
  out.center = glmv((lo + hi) * 0.5f);
  // Extents are half sizes: corners (0,0,0) and (2,4,2) give centre (1,2,1) and extents (1,2,1).
  out.extents = glmv((hi - lo) * 0.5f);
  return out;
}

}  // namespace engine
