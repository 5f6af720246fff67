// Joints in the physics world: their constraints, drives, springs and limits, and the
// breaks found after each step.
#include "platform/physics/physics_world_impl.h"

namespace engine {

// Turns joint descriptions into Bullet six-axis constraints, or into hand-applied forces for
// distance springs, and finds the joints that carried too much. addJoint only registers a record;
// buildJoint makes the constraint from the current poses. Before a step prepareJoint rebuilds a
// joint whose connected body changed, applies springs and passes on changed drives; after it
// checkBreaks reads the loads and queues breaks. own and connected are set only while built is
// true, so built must be tested before they are used, and destroyConstraint takes the constraint
// out of the world before freeing it.
void PhysicsWorld::Impl::destroyConstraint(JointNative& j) {
  if (j.constraint) world->removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.built = false;
  j.own = j.connected = nullptr;
}

// Gives null when the object has no Rigidbody, when that has no native yet, or when owns() rejects
// the native.
BodyNative* PhysicsWorld::Impl::ownBodyOf(const Joint& joint) const {
  auto* rb = joint.getComponent<Rigidbody>();
  return rb && nativeOf(*rb) && owns(nativeOf(*rb)) ? nativeOf(*rb) : nullptr;
}

// The solver reports what a joint carries only where someone asks: breakable joints. It adds
// the forces up for every constraint that has a feedback record, whatever its feedback flag
// says, so the others get none; asked again each step, since a break force may come later.
void PhysicsWorld::Impl::askFeedback(JointNative& j) {
  const bool breakable = j.joint->breakForce < kUnbreakable || j.joint->breakTorque < kUnbreakable;
  // The constraint keeps this pointer into the record. Records are held by unique_ptr, so their
  // addresses survive growth of the joints list.
  j.constraint->setJointFeedback(breakable ? &j.feedback : nullptr);
  j.constraint->enableFeedback(breakable);
}

// Starts from nothing and leaves built false on each early return. connectedSeen is stored before
// those returns, so after a failed build prepareJoint does not try again until connectedBody
// changes.
void PhysicsWorld::Impl::buildJoint(JointNative& j) {
  destroyConstraint(j);
  j.dirty = false;
  Joint& joint = *j.joint;
  BodyNative* own = ownBodyOf(joint);
  Rigidbody* connectedRb = joint.connectedBody.get();
  j.connectedSeen = connectedRb;
  if (connectedRb) j.orphaned = false;
  // An orphaned joint has lost its connected body. Without this test the empty reference would
  // read as a joint to the world, and the body would hang in mid-air.
  if (!own || j.orphaned || own->rb->isBeingDestroyed()) return;
  BodyNative* connected = nullptr;
  if (connectedRb) {
    connected = nativeOf(*connectedRb);
    if (!connected || !owns(connected) || connected == own) return;
  }
  const JointDesc desc = joint.describe();
  const Transform& t = joint.transform();
  const btVector3 anchorWorld = bt(t.transformPoint(joint.anchor));
  btVector3 connectedWorld = anchorWorld;
  // The computed anchor is written back to the joint, in the connected body's space, or in world
  // space when there is no such body.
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
    // A distance spring has no constraint. It only needs both anchors in body space, from which
    // applySpring finds them again each step.
    j.springLocalOwn = ownFrame.inverse() * anchorWorld;
    j.springLocalConnected = connectedFrame.inverse() * connectedWorld;
    return;
  }
  Vector3 x = glm::normalize(t.transformDirection(desc.axis));
  Vector3 y = t.transformDirection(desc.secondaryAxis);
  // Removes the part of y along x to make them perpendicular: x = (1, 0, 0) and y = (1, 1, 0)
  // leave (0, 1, 0).
  y = y - x * glm::dot(x, y);
  if (!finite(x) || glm::dot(y, y) < 1e-8f) {
    // A secondary axis parallel to x leaves nothing of y, so a world axis replaces it, chosen to
    // be well away from x. For x = (0, 1, 0) the test fails and y becomes (1, 0, 0).
    y = std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    y = y - x * glm::dot(x, y);
  }
  if (!finite(x)) x = Vector3(1, 0, 0);
  y = glm::normalize(y);
  const Vector3 z = glm::cross(x, y);
  // The constructor takes rows, so the three axes end up as columns.
  const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  // Both frames come from the same world basis, so the pose at build time is the zero of all joint
  // angles.
  const btTransform frameOwn = ownFrame.inverse() * btTransform(basis, anchorWorld);
  const btTransform frameConnected = connectedFrame.inverse() * btTransform(basis, connectedWorld);
  // The connected side (or the world) is the constraint's first body, so that its angles are
  // those of the joint's own body relative to what it hangs from.
  btRigidBody& first = connected ? *connected->body : btTypedConstraint::getFixedBody();
  // The joint's own body is body B here; checkBreaks relies on that when it reads the B side of
  // the frames and the feedback.
  j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(first, *own->body, frameConnected, frameOwn);
  j.feedback = btJointFeedback();
  askFeedback(j);
  // Firmer stops than the constraint's defaults: a limb held at its limit by its own weight
  // should sit on the limit, not a few degrees past it.
  for (int i = 0; i < 6; ++i) j.constraint->setParam(BT_CONSTRAINT_STOP_ERP, kStopErp, i);
  applyAxes(j, desc);
  // The second argument turns off collision between the two linked bodies.
  world->addConstraint(j.constraint.get(), !joint.enableCollision);
}

void PhysicsWorld::Impl::applyAxes(JointNative& j, const JointDesc& desc) {
  // Kept so that prepareJoint can tell whether the drives have changed since.
  j.applied = desc;
  btGeneric6DofSpring2Constraint& c = *j.constraint;
  btVector3 targets(0, 0, 0);
  if (desc.hasTargetRotation) {
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(bt(glm::normalize(desc.targetRotation))), targets);
  }
  for (int i = 0; i < 6; ++i) {
    const JointAxis& a = desc.axes[i];
    const bool angular = i >= 3;
    // Angles run the other way in the constraint, so limits are negated and trade places: low -0.2
    // and high 0.5 become lo -0.5 and hi 0.2. jointAngle turns the sign back.
    float lo = angular ? -a.high : a.low, hi = angular ? -a.low : a.high;
    float target = angular ? (desc.hasTargetRotation ? targets[i - 3] : -a.target) : a.target;
    if (i == 4) {  // the middle rotation of the X-Y-Z order cannot pass a quarter turn
      lo = std::max(lo, -kPi * 0.5f + 0.01f);
      hi = std::min(hi, kPi * 0.5f - 0.01f);
    }
    switch (a.motion) {
      case ConfigurableJointMotion::Locked: c.setLimit(i, 0, 0); break;
      // Bullet takes a lower limit above the upper one as free. Raising hi to lo keeps the axis
      // limited: lo 1.2 with hi 0.8 gives 1.2 for both.
      case ConfigurableJointMotion::Limited: c.setLimit(i, lo, std::max(lo, hi)); break;
      case ConfigurableJointMotion::Free:
        // The middle rotation cannot be left free, so it gets the widest range the angle order
        // allows; the other axes use 1 and -1, which means no limit.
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

// Constraints point at the body, so they must go before it does. A joint that merely hung from
// this body is marked orphaned, which keeps buildJoint from tying it to the world.
void PhysicsWorld::Impl::removeJointsOf(BodyNative& b) {
  for (auto& j : joints) {
    if (j->own != &b && j->connected != &b) continue;
    if (j->connected == &b) j->orphaned = true;
    destroyConstraint(*j);
    j->dirty = true;
  }
}

void PhysicsWorld::Impl::prepareJoint(JointNative& j, float) {
  if (j.broken) return;
  if (j.joint->connectedBody.get() != j.connectedSeen) {
    // Tells two cases of an empty connectedBody apart. Clearing it on a built joint ties that
    // joint to the world; if the body was removed, the joint is no longer built and stays orphaned
    // until it is given a new one.
    if (j.built || j.joint->connectedBody.get()) j.orphaned = false;
    buildJoint(j);
  }
  if (!j.built) return;
  if (j.distanceSpring) {
    applySpring(j);
    return;
  }
  // The solver adds to this record, so loads of the previous step must be cleared first.
  j.feedback = btJointFeedback();
  askFeedback(j);
  const JointDesc desc = j.joint->describe();
  // Leaving unchanged drives alone also lets the bodies stay asleep.
  if (sameDrives(desc, j.applied)) return;
  applyAxes(j, desc);
  // A new target must wake bodies that had come to rest at the old one.
  j.own->body->activate(true);
  if (j.connected) j.connected->body->activate(true);
}

// Compares only what applyAxes writes. A moved anchor or axis is not noticed here; it takes a
// buildJoint to read those.
bool PhysicsWorld::Impl::sameDrives(const JointDesc& a, const JointDesc& b) {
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

void PhysicsWorld::Impl::applySpring(JointNative& j) {
  const JointDesc d = j.joint->describe();
  btRigidBody& own = *j.own->body;
  const btVector3 pOwn = own.getWorldTransform() * j.springLocalOwn;
  // With no connected body the stored anchor is already a world point.
  const btVector3 pConnected =
      j.connected ? j.connected->body->getWorldTransform() * j.springLocalConnected : j.springLocalConnected;
  const btVector3 delta = pOwn - pConnected;
  const float distance = delta.length();
  // Cleared before the early returns, so a slack spring does not report an old force.
  j.force.setZero();
  j.torque.setZero();
  if (distance < 1e-6f) return;
  const btVector3 dir = delta / distance;
  // Between minDistance and maxDistance the spring is slack. With limits 1 and 3, a distance of
  // 3.5 gives 0.5, 0.5 gives -0.5, and 2 gives 0.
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
  // The damper works only outside the slack range. Spring 10, stretch 0.5, damper 2 and a parting
  // speed of 1 give 5 + 2 = 7, pulling the bodies together.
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

void PhysicsWorld::Impl::checkBreaks(float) {
  for (auto& jp : joints) {
    JointNative& j = *jp;
    if (!j.built || j.broken) continue;
    if (!j.distanceSpring) {
      const btTransform& frame = j.own->body->getWorldTransform();
      const btVector3 anchor = frame * j.constraint->getFrameOffsetB().getOrigin();
      // Joints that are not breakable have no feedback, so this reads zero for them and jointForce
      // returns zero too.
      j.force = j.feedback.m_appliedForceBodyB;
      // The solver reports torque about the centre of mass; what the joint carries is the
      // torque about its anchor.
      j.torque = j.feedback.m_appliedTorqueBodyB - (anchor - frame.getOrigin()).cross(j.force);
    }
    const float force = j.force.length();
    const float torque = j.torque.length();
    // A load exactly at the limit still holds.
    if (force <= j.joint->breakForce && torque <= j.joint->breakTorque) continue;
    // From here on prepareJoint and rebuildJoint pass the joint by, until deliver has told its
    // object and destroyed it.
    j.broken = true;
    destroyConstraint(j);
    // Reports the force if that went over its limit, otherwise the torque.
    breaks.push_back({Ref<Joint>(j.joint), force > j.joint->breakForce ? force : torque});
  }
}

// Only registers the joint and marks the structure dirty; no constraint is made here. The joints
// list owns the record, the joint just points to it, and a second call changes nothing.
void PhysicsWorld::addJoint(Joint& joint) {
  if (nativeOf(joint)) return;
  auto j = std::make_unique<JointNative>();
  j->joint = &joint;
  j->module = this;
  j->serial = impl_->nextSerial++;
  setNativeOf(joint, j.get());
  impl_->joints.push_back(std::move(j));
  impl_->structureDirty = true;
}

void PhysicsWorld::removeJoint(Joint& joint) {
  JointNative* j = nativeOf(joint);
  if (!j) return;
  setNativeOf(joint, nullptr);
  // Must come before the erase: the constraint may still point at the feedback inside the record.
  impl_->destroyConstraint(*j);
  std::erase_if(impl_->joints, [&](const auto& p) { return p.get() == j; });
}

void PhysicsWorld::rebuildJoint(Joint& joint) {
  JointNative* j = nativeOf(joint);
  if (!j || j->broken) return;
  impl_->sync();
  impl_->buildJoint(*j);
}

Vector3 PhysicsWorld::jointForce(const Joint& joint) const {
  JointNative* j = nativeOf(joint);
  return j ? glmv(j->force) : Vector3(0.0f);
}

Vector3 PhysicsWorld::jointTorque(const Joint& joint) const {
  JointNative* j = nativeOf(joint);
  return j ? glmv(j->torque) : Vector3(0.0f);
}

// The constraint caches its angles, so they are recomputed from the present poses first. Distance
// springs and unbuilt joints give 0.
float PhysicsWorld::jointAngle(const Joint& joint) const {
  JointNative* j = nativeOf(joint);
  if (!j || !j->constraint) return 0.0f;
  j->constraint->calculateTransforms();
  return -j->constraint->getAngle(0);
}

float PhysicsWorld::jointAngularVelocity(const Joint& joint) const {
  JointNative* j = nativeOf(joint);
  if (!j || !j->constraint) return 0.0f;
  j->constraint->calculateTransforms();
  const btVector3 axis = j->constraint->getAxis(0);
  btVector3 w = j->own->body->getAngularVelocity();
  if (j->connected) w -= j->connected->body->getAngularVelocity();
  // Spin of the own body relative to the connected one, or to the world, counted along the first
  // joint axis only.
  return w.dot(axis);
}

}  // namespace engine
