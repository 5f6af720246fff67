/*
 * Makes a rag doll's bodies follow an animated skeleton and the skeleton follow the bodies.
 * Awake() measures how each body sits relative to its bone. From Start() on, each physics step of
 * a living puppet pins bodies and turns joints towards the pose last stored by readTargets(),
 * while LateUpdate() stores the animated pose and then writes the bodies' pose back onto the
 * bones. Both passes use order_, which puts parents before children. Disconnected muscles are no
 * longer driven, and their bones follow the bodies fully.
 */
#include "platform/puppet/puppet.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
// How fast an exploded part leaves the body, and how much of that goes upwards.
constexpr float kExplodeSpeed = 6.0f;
constexpr float kExplodeLift = 2.0f;
}  // namespace

void Muscle::Fields(StructBuilder<Muscle>& s) {
  s.field("body", &Muscle::body, "the muscle's body");
  s.field("joint", &Muscle::joint, "its joint to the parent muscle (none for the root)");
  s.field("target", &Muscle::target, "the animated model's bone it follows");
  s.field("pinWeight", &Muscle::pinWeight, "multiplier of the puppet's pin weight for this muscle, 0..1");
  s.field("muscleWeight", &Muscle::muscleWeight, "multiplier of the puppet's muscle weight for this muscle, 0..1");
  s.field("mappingWeight", &Muscle::mappingWeight, "multiplier of the puppet's mapping weight for this muscle, 0..1");
}

// The bind pose is read when the doll is created, before any animation has moved its bones.
void Puppet::Awake() { calibrate(); }

// The applied flags start at true because the joints begin with their designed limits and the
// bodies with collisions on; the two apply calls therefore do work only where a setting is off.
// Before this point the setters just store their value.
void Puppet::Start() {
  setUp_ = true;
  appliedAngularLimits_ = true;
  appliedInternalCollisions_ = true;
  applyAngularLimits();
  applyInternalCollisions();
  applyState();
}

void Puppet::calibrate() {
  for (size_t i = 0; i < muscles.size(); ++i) {
    Muscle& m = muscles[i];
    if (!m.body && m.joint) m.body = m.joint->getComponent<Rigidbody>();
    if (!m.body || !m.target) {
      log::warning("puppet '" + gameObject().name() + "': muscle " + std::to_string(i) +
                   " needs a body and a target; it is left out");
      // The entry stays in the list, since muscles are addressed by index from outside; the flags
      // make the physics step pass over it.
      m.disconnected = m.severed = true;
    }
  }
  for (Muscle& m : muscles) {
    // The hierarchy comes from the joints: the parent is the muscle whose body this joint is
    // connected to. A joint to a body that no muscle owns leaves parent as it was.
    if (!m.joint || !m.joint->connectedBody) continue;
    const Rigidbody* parentBody = m.joint->connectedBody.get();
    for (size_t j = 0; j < muscles.size(); ++j) {
      if (muscles[j].body.get() == parentBody) m.parent = static_cast<int>(j);
    }
  }
  order_.clear();
  for (size_t i = 0; i < muscles.size(); ++i) {
    int depth = 0;
    // Counts the steps up to the root: a root has depth 0, its child 1, the grandchild 2. The
    // limit on depth ends the walk even if the joints form a loop.
    for (int p = muscles[i].parent; p >= 0 && depth <= muscleCount(); p = muscles[static_cast<size_t>(p)].parent)
      ++depth;
    muscles[i].depth = depth;
    order_.push_back(static_cast<int>(i));
  }
  // Sorting by depth puts every parent before its children; the stable sort keeps list order among
  // muscles of equal depth.
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    return muscles[static_cast<size_t>(a)].depth < muscles[static_cast<size_t>(b)].depth;
  });
  for (Muscle& m : muscles) {
    if (!m.body || !m.target) continue;
    const Transform& bodyT = m.body->transform();
    const Transform& targetT = *m.target;
    // The body's rotation as seen from the bone. desiredBodyRotation() multiplies it back on, and
    // map() uses its inverse to get from body to bone.
    m.targetToBody = glm::inverse(targetT.rotation()) * bodyT.rotation();
    // Stored without the bone's scale, so that a model resized later still matches: 0.2 m at scale
    // 2 is kept as 0.1 and becomes 0.3 m at scale 3.
    m.bodyOffsetInTarget =
        glm::inverse(targetT.rotation()) * (bodyT.position() - targetT.position()) / targetT.lossyScale();
    m.wasKinematic = m.body->isKinematic();
    if (m.parent >= 0) {
      const Muscle& p = muscles[static_cast<size_t>(m.parent)];
      // The body's rotation relative to its parent body at bind time, which drive() takes as the
      // joint's zero.
      m.bindRelative = glm::inverse(p.body->transform().rotation()) * bodyT.rotation();
    }
  }
  designedAngularMotion_.clear();
  // One entry per muscle, with or without a joint, so that applyAngularLimits() can use the
  // muscle's index.
  for (const Muscle& m : muscles) {
    designedAngularMotion_.push_back(
        m.joint
            ? std::array{m.joint->angularXMotion, m.joint->angularYMotion, m.joint->angularZMotion}
            : std::array{ConfigurableJointMotion::Free, ConfigurableJointMotion::Free, ConfigurableJointMotion::Free});
  }
  // Gives the first physics step and the first Update() a pose to work with before any
  // LateUpdate() has run.
  readTargets();
}

Vector3 Puppet::desiredBodyPosition(const Muscle& m) const {
  return m.targetPosition + m.targetRotation * (m.bodyOffsetInTarget * m.targetScale);
}

Quaternion Puppet::desiredBodyRotation(const Muscle& m) const { return m.targetRotation * m.targetToBody; }

// State changes are applied before the check, so a puppet that dies or freezes gets its limp
// joints or kinematic bodies in this step and is then left alone.
void Puppet::FixedUpdate() {
  if (!setUp_) return;
  applyAngularLimits();
  applyInternalCollisions();
  applyState();
  if (state != PuppetState::Alive) return;
  const float dt = Time::fixedDeltaTime();
  for (int i : order_) {
    Muscle& m = muscles[static_cast<size_t>(i)];
    if (m.disconnected || !m.body) continue;
    pin(m, dt);
    drive(m);
  }
}

void Puppet::pin(Muscle& m, float dt) {
  float w = std::clamp(pinWeight * m.pinWeight, 0.0f, 1.0f);
  if (w <= 0.0f) return;
  // Full weight stays 1 while lower ones shrink: 0.5 with a power of 4 becomes 0.0625.
  w = std::pow(w, pinPow);
  const Vector3 offset = desiredBodyPosition(m) - m.body->position();
  // With a falloff of 5, a body 0.2 m away is pulled at 1 / (1 + 0.04 * 5), about 0.83 of the
  // weight.
  if (pinDistanceFalloff > 0.0f) w /= 1.0f + glm::dot(offset, offset) * pinDistanceFalloff;
  // At weight 1 this replaces the velocity by the one that covers the offset in a single step: 0.1
  // m in 0.02 s needs 5 m/s, so a body already moving at 1 m/s that way gets 4 more.
  const Vector3 change = (offset / dt - m.body->velocity()) * w;
  m.body->addForce(change, ForceMode::VelocityChange);
}

// Sets the joint's target rotation and drive strength; the turning itself is left to the physics.
// A root has no parent to turn against, so only pin() guides it.
void Puppet::drive(Muscle& m) {
  if (!m.joint || m.parent < 0) return;
  const Muscle& p = muscles[static_cast<size_t>(m.parent)];
  const Quaternion desiredRelative = glm::inverse(desiredBodyRotation(p)) * desiredBodyRotation(m);
  ConfigurableJoint& j = *m.joint;
  j.rotationDriveMode = RotationDriveMode::Slerp;
  // The joint measures its rotation in its own frame (axis, secondaryAxis) from the pose it was
  // made in, which is the bind pose.
  const Vector3 x = glm::normalize(j.axis);
  // Takes out the part of secondaryAxis that lies along the axis, so the frame has right angles:
  // (1, 1, 0) against axis (1, 0, 0) leaves (0, 1, 0). Parallel axes leave almost nothing to
  // normalize, hence the fallback.
  Vector3 y = j.secondaryAxis - x * glm::dot(x, j.secondaryAxis);
  y = glm::length(y) > 1e-5f ? glm::normalize(y) : Vector3(0, 1, 0);
  const Quaternion frame = glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
  // The rotation away from the bind pose, expressed in the joint's frame. When the animation
  // stands in the bind pose, desiredRelative equals bindRelative and the result is the identity.
  j.targetRotation = glm::inverse(frame) * glm::inverse(m.bindRelative) * desiredRelative * frame;
  const float w = std::clamp(muscleWeight * m.muscleWeight, 0.0f, 1.0f);
  // Scaling by mass lets heavy and light parts respond alike: a spring of 100 at weight 0.5 on a 3
  // kg body gives 150.
  j.slerpDrive.positionSpring = muscleSpring * w * m.body->mass();
  j.slerpDrive.positionDamper = muscleDamper * w * m.body->mass();
}

// Undoes what map() wrote in the previous frame. Otherwise a bone that the animation does not
// write would keep its physics pose, and readTargets() would take that for animation.
void Puppet::Update() {
  if (!setUp_ || !fixTargetTransforms) return;
  for (Muscle& m : muscles) {
    if (!m.target) continue;
    m.target->setLocalRotation(m.animatedLocalRotation);
    // The root's position is restored in either case, since map() moves it with its body.
    if (supportTranslationAnimation || m.parent < 0) m.target->setLocalPosition(m.animatedLocalPosition);
  }
}

// The order matters: map() overwrites the bones, so the animated pose has to be stored first.
void Puppet::LateUpdate() {
  if (!setUp_) return;
  readTargets();
  map();
}

void Puppet::readTargets() {
  for (Muscle& m : muscles) {
    if (!m.target) continue;
    m.targetPosition = m.target->position();
    m.targetRotation = m.target->rotation();
    m.targetScale = m.target->lossyScale();
    m.animatedLocalPosition = m.target->localPosition();
    m.animatedLocalRotation = m.target->localRotation();
  }
}

// Parents go first because moving a bone carries its children along; each child with a weight is
// then set to its own world pose. The blend starts from the stored animated pose, not from where
// the parent has just carried the bone.
void Puppet::map() {
  for (int i : order_) {
    Muscle& m = muscles[static_cast<size_t>(i)];
    if (!m.body || !m.target) continue;
    // A loose part has no animation to follow, so its bone goes wholly with the body whatever the
    // weights say.
    const float w = m.disconnected ? 1.0f : std::clamp(mappingWeight * m.mappingWeight, 0.0f, 1.0f);
    if (w <= 0.0f) continue;
    const Quaternion bodyRot = m.body->transform().rotation();
    // Reverses the offsets measured in calibrate() to find where the bone would be if it were
    // fixed to the body. With a weight of 0.25, a bone animated at height 1.0 whose body puts it
    // at 0.6 ends at 0.9.
    const Quaternion fromBody = bodyRot * glm::inverse(m.targetToBody);
    const Vector3 posFromBody = m.body->transform().position() - fromBody * (m.bodyOffsetInTarget * m.targetScale);
    const Quaternion rot = glm::slerp(m.targetRotation, fromBody, w);
    const Vector3 pos = glm::mix(m.targetPosition, posFromBody, w);
    m.target->setPositionAndRotation(pos, rot);
  }
}

// Cuts only the joint of the given muscle; the joints below it stay, so a severed arm keeps its
// forearm and hand. On a repeated call severed prevents a second removal of the joint, but the
// explosion push and deactivation are applied again.
void Puppet::disconnectMuscleRecursive(int index, MuscleDisconnectMode mode, bool deactivate) {
  if (index < 0 || index >= muscleCount()) return;
  Muscle& m = muscles[static_cast<size_t>(index)];
  if (!m.severed) {
    m.severed = true;
    if (m.joint) {
      // Out of the world at once; the component goes at the end of the frame.
      m.joint->setEnabled(false);
      destroy(*m.joint);
    }
  }
  // The outward direction runs from the parent's body, or from the puppet's own position when
  // there is none.
  const Vector3 from = m.parent >= 0 && muscles[static_cast<size_t>(m.parent)].body
                           ? muscles[static_cast<size_t>(m.parent)].body->position()
                           : transform().position();
  Vector3 out = m.body ? m.body->position() - from : Vector3(0.0f);
  // Too short a distance has no usable direction, so the part goes straight up.
  out = glm::length(out) > 1e-4f ? glm::normalize(out) : kUp;
  for (int j = 0; j < muscleCount(); ++j) {
    if (j != index && !isBelow(j, index)) continue;
    Muscle& part = muscles[static_cast<size_t>(j)];
    part.disconnected = true;
    if (!part.body) continue;
    if (mode == MuscleDisconnectMode::Explode) {
      // The whole limb gets the same change of velocity and leaves in one piece; a level direction
      // gives 6 m/s outwards and 2 m/s upwards.
      part.body->addForce(out * kExplodeSpeed + kUp * kExplodeLift, ForceMode::VelocityChange);
    }
    if (deactivate) part.body->gameObject().setActive(false);
  }
}

// Walks up the parents, starting above the muscle itself; the guard ends the walk if they form a
// loop.
bool Puppet::isBelow(int index, int ancestor) const {
  int guard = 0;
  for (int p = muscles[static_cast<size_t>(index)].parent; p >= 0 && guard++ <= muscleCount();
       p = muscles[static_cast<size_t>(p)].parent) {
    if (p == ancestor) return true;
  }
  return false;
}

// An index out of range counts as connected, so the -1 from muscleIndexOf() can be passed in.
bool Puppet::isDisconnected(int index) const {
  return index >= 0 && index < muscleCount() && muscles[static_cast<size_t>(index)].disconnected;
}

int Puppet::muscleIndexOf(const Rigidbody& body) const {
  for (size_t i = 0; i < muscles.size(); ++i) {
    if (muscles[i].body.get() == &body) return static_cast<int>(i);
  }
  return -1;
}

// Marking the muscle severed first keeps disconnectMuscleRecursive() from destroying a joint that
// is already gone; the parts below are still released.
void Puppet::onMuscleJointBreak(int index, float) {
  if (index < 0 || index >= muscleCount()) return;
  muscles[static_cast<size_t>(index)].severed = true;  // the physics has removed the joint itself
  disconnectMuscleRecursive(index, MuscleDisconnectMode::Sever);
}

// Keeps only the index of the latest hit; the collision's details are not used.
void Puppet::onMuscleCollision(int index, const Collision&) { lastCollisionMuscle_ = index; }

void Puppet::setAngularLimits(bool on) {
  angularLimits = on;
  applyAngularLimits();
}

void Puppet::setInternalCollisions(bool on) {
  internalCollisions = on;
  applyInternalCollisions();
}

// Does nothing unless the setting differs from what was last applied, so calling it in every
// physics step costs little and also picks up a field changed without the setter.
void Puppet::applyAngularLimits() {
  if (!setUp_ || appliedAngularLimits_ == angularLimits) return;
  appliedAngularLimits_ = angularLimits;
  for (size_t i = 0; i < muscles.size(); ++i) {
    ConfigurableJoint* j = muscles[i].joint.get();
    if (!j) continue;
    const auto& designed = designedAngularMotion_[i];
    // Turning limits back on restores the motions recorded at calibration, not whatever the joint
    // holds now.
    auto pick = [&](ConfigurableJointMotion d) { return angularLimits ? d : ConfigurableJointMotion::Free; };
    j->angularXMotion = pick(designed[0]);
    j->angularYMotion = pick(designed[1]);
    j->angularZMotion = pick(designed[2]);
    j->rebuild();
  }
}

// Visits each pair of colliders once, so 10 colliders make 45 calls; like the angular limits, it
// works only when the setting has changed.
void Puppet::applyInternalCollisions() {
  if (!setUp_ || appliedInternalCollisions_ == internalCollisions) return;
  appliedInternalCollisions_ = internalCollisions;
  std::vector<Collider*> colliders;
  for (const Muscle& m : muscles) {
    if (!m.body) continue;
    for (Collider* c : m.body->gameObject().getComponents<Collider>()) colliders.push_back(c);
  }
  for (size_t a = 0; a < colliders.size(); ++a) {
    for (size_t b = a + 1; b < colliders.size(); ++b)
      Physics::ignoreCollision(*colliders[a], *colliders[b], !internalCollisions);
  }
}

// Acts once per change of state. Leaving Frozen gives each body back the kinematic setting it had
// at calibration, and the springs cleared here are filled again by drive() in the same step if the
// puppet is alive.
void Puppet::applyState() {
  if (appliedState_ == state) return;
  appliedState_ = state;
  for (Muscle& m : muscles) {
    if (!m.body) continue;
    m.body->setIsKinematic(state == PuppetState::Frozen ? true : m.wasKinematic);
    if (m.joint) m.joint->slerpDrive.positionSpring = 0.0f;  // a dead puppet is limp
  }
}

void Puppet::Register(TypeBuilder<Puppet>& t) {
  t.field("muscles", &Puppet::muscles,
          "the physical bodies of the rag doll, each with its joint and the bone it follows");
  t.field("pinWeight", &Puppet::pinWeight, "how hard the bodies are pulled to the targets' positions, 0..1");
  t.field("pinPow", &Puppet::pinPow, "pin power: higher values weaken low pin weights further");
  t.field("pinDistanceFalloff", &Puppet::pinDistanceFalloff,
          "the pull fades with the square of the distance to the target, times this");
  t.field("muscleWeight", &Puppet::muscleWeight, "how hard the joints drive towards the targets' rotations, 0..1");
  t.field("muscleSpring", &Puppet::muscleSpring, "drive stiffness per kilogram of the muscle's body");
  t.field("muscleDamper", &Puppet::muscleDamper, "drive damping per kilogram of the muscle's body");
  t.field("mappingWeight", &Puppet::mappingWeight, "how far the model's bones follow the bodies, 0..1");
  t.field("state", &Puppet::state, "Alive (the muscles follow the animation), Dead (limp) or Frozen");
  t.field("fixTargetTransforms", &Puppet::fixTargetTransforms,
          "restore the targets' animated local pose before animation");
  t.field("updateJointAnchors", &Puppet::updateJointAnchors,
          "follow translation in the animation of the joint anchors");
  t.field("supportTranslationAnimation", &Puppet::supportTranslationAnimation,
          "the muscles also follow the bones' animated translation, not only their rotation");
  t.field("angularLimits", &Puppet::angularLimits,
          "the joints keep their angular limits (off: only the drives hold the pose)");
  t.field("internalCollisions", &Puppet::internalCollisions, "the doll's own bodies collide with each other");
}

ENGINE_COMPONENT(Puppet)

}  // namespace engine
