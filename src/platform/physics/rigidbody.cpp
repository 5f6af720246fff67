#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {

bool finiteVector(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Game code hands us numbers from everywhere; one bad one must not poison the simulation.
bool accept(const Rigidbody& rb, const Vector3& v, const char* what) {
  if (finiteVector(v)) return true;
  log::warning(std::string("a non-finite ") + what + " on '" + rb.gameObject().name() + "' is refused");
  return false;
}

// Zero passes. The finite test is what stops positive infinity, which would pass the comparison;
// NaN fails both.
bool acceptNonNegative(const Rigidbody& rb, float v, const char* what) {
  if (std::isfinite(v) && v >= 0.0f) return true;
  log::warning(std::string(what) + " " + std::to_string(v) + " on '" + rb.gameObject().name() +
               "' is refused: it must be finite and not negative");
  return false;
}

// The world this body joined, which need not be the current one; null while it is out of every
// world, so callers test it.
PhysicsWorld* worldOf(const Rigidbody& rb) { return PhysicsWorld::of(rb); }

}  // namespace

// The world's record of a body points back at its component, so the body must leave before its
// memory goes. After a disable that already took it out, worldOf gives null and nothing happens.
Rigidbody::~Rigidbody() {
  if (auto* w = worldOf(*this)) w->removeBody(*this);
}

// With no runtime running there is no world to join, and the body keeps answering from its own
// fields.
void Rigidbody::OnEnable() {
  if (auto* w = PhysicsWorld::current()) w->addBody(*this);
}

void Rigidbody::OnDisable() {
  if (auto* w = worldOf(*this)) w->removeBody(*this);
}

// Reads through the getters, not the fields, so a copy of a moving body starts with the motion the
// simulation gives it now rather than the last one set by hand. The original must be a Rigidbody,
// as the cast is unchecked.
void Rigidbody::copyStateFrom(const Component& original) {
  const auto& o = static_cast<const Rigidbody&>(original);
  velocity_ = o.velocity();
  angularVelocity_ = o.angularVelocity();
}

void Rigidbody::setMass(float kilograms) {
  // Zero is refused too, unlike for drag. NaN needs the finite test, since it compares false with
  // everything. A refused mass leaves the old one in place.
  if (!std::isfinite(kilograms) || kilograms <= 0.0f) {
    log::warning("mass " + std::to_string(kilograms) + " on '" + gameObject().name() +
                 "' is refused: it must be finite and positive");
    return;
  }
  mass_ = kilograms;
  if (auto* w = worldOf(*this)) w->bodySettingsChanged(*this);
}

// Only the field changes; the world is not notified, as it is for mass.
void Rigidbody::setDrag(float perSecond) {
  if (acceptNonNegative(*this, perSecond, "drag")) drag_ = perSecond;
}

void Rigidbody::setAngularDrag(float perSecond) {
  if (acceptNonNegative(*this, perSecond, "angular drag")) angularDrag_ = perSecond;
}

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  if (auto* w = worldOf(*this)) w->bodySettingsChanged(*this);
}

void Rigidbody::setIsKinematic(bool on) {
  // Setting the same value again must not make the world take up the settings anew.
  if (on == isKinematic_) return;
  isKinematic_ = on;
  if (auto* w = worldOf(*this)) w->bodySettingsChanged(*this);
}

void Rigidbody::setConstraints(int freezeFlags) {
  // Bits outside kFreezeAll are dropped without a warning.
  constraints_ = freezeFlags & kFreezeAll;
  if (auto* w = worldOf(*this)) w->bodySettingsChanged(*this);
}

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) {
  if (acceptNonNegative(*this, radiansPerSecond, "max angular velocity")) maxAngularVelocity_ = radiansPerSecond;
}

void Rigidbody::setSleepThreshold(float energyPerKilogram) {
  if (!acceptNonNegative(*this, energyPerKilogram, "sleep threshold")) return;
  sleepThreshold_ = energyPerKilogram;
  if (auto* w = worldOf(*this)) w->bodySettingsChanged(*this);
}

Vector3 Rigidbody::velocity() const {
  if (auto* w = worldOf(*this)) return w->velocity(*this);
  return velocity_;
}

void Rigidbody::setVelocity(Vector3 v) {
  if (!accept(*this, v, "velocity")) return;
  // Kept even while in a world, though velocity() then reads the simulation: the field is the
  // motion a body starts with when the world builds it.
  velocity_ = v;
  if (auto* w = worldOf(*this)) w->setVelocity(*this, v);
}

Vector3 Rigidbody::angularVelocity() const {
  if (auto* w = worldOf(*this)) return w->angularVelocity(*this);
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vector3 w) {
  if (!accept(*this, w, "angular velocity")) return;
  angularVelocity_ = w;
  if (auto* world = worldOf(*this)) world->setAngularVelocity(*this, w);
}

// The simulated position, which can differ from the transform's between steps when interpolation
// is on.
Vector3 Rigidbody::position() const {
  Vector3 p;
  Quaternion q;
  if (auto* w = worldOf(*this)) {
    w->bodyPose(*this, p, q);
    return p;
  }
  return transform().position();
}

Quaternion Rigidbody::rotation() const {
  Vector3 p;
  Quaternion q;
  if (auto* w = worldOf(*this)) {
    w->bodyPose(*this, p, q);
    return q;
  }
  return transform().rotation();
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (auto* w = worldOf(*this)) return w->worldCenterOfMass(*this);
  return transform().position();
}

// In the object's local frame. Outside a world the centre is taken to be the transform's position,
// so this comes out as the local origin.
Vector3 Rigidbody::centerOfMass() const { return transform().inverseTransformPoint(worldCenterOfMass()); }

// The body's velocity plus what its spin adds at that point, spin cross offset from the centre of
// mass. Spinning at 2 rad/s about Y, a point 3 m along X gains (0, 0, -6).
Vector3 Rigidbody::getPointVelocity(const Vector3& worldPoint) const {
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
  if (!accept(*this, force, "force")) return;
  // Outside a world the force is lost: nothing stores it for a later join.
  if (auto* w = worldOf(*this)) w->addForce(*this, force, mode);
}

void Rigidbody::addRelativeForce(const Vector3& localForce, ForceMode mode) {
  if (!accept(*this, localForce, "force")) return;
  // Turned by the simulated rotation, then checked again by addForce, which also catches a product
  // that overflowed.
  addForce(rotation() * localForce, mode);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
  if (!accept(*this, torque, "torque")) return;
  if (auto* w = worldOf(*this)) w->addTorque(*this, torque, mode);
}

void Rigidbody::addRelativeTorque(const Vector3& localTorque, ForceMode mode) {
  if (!accept(*this, localTorque, "torque")) return;
  addTorque(rotation() * localTorque, mode);
}

void Rigidbody::addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  if (!accept(*this, force, "force") || !accept(*this, worldPoint, "force position")) return;
  if (auto* w = worldOf(*this)) w->addForceAtPosition(*this, force, worldPoint, mode);
}

void Rigidbody::addExplosionForce(float force, const Vector3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
      !accept(*this, centre, "explosion centre")) {
    log::warning("an explosion with non-finite numbers on '" + gameObject().name() + "' is refused");
    return;
  }
  const Vector3 body = worldCenterOfMass();
  // Lowering the origin tilts the push upwards. Only the direction uses it; the falloff is
  // measured from the true centre.
  const Vector3 origin = centre - Vector3(0.0f, upwardsModifier, 0.0f);
  const Vector3 away = body - origin;
  const float distance = glm::length(glm::vec3(body - centre));
  if (radius > 0.0f && distance >= radius) return;
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  const float length = glm::length(away);
  // A body right on the origin has no direction to normalise, so it is pushed straight up instead
  // of dividing by nearly zero.
  const Vector3 dir = length > 1e-6f ? away / length : kUp;
  addForce(dir * (force * falloff), mode);
}

// In a world the move is handed to the simulation; outside one the transform is set at once.
void Rigidbody::movePosition(const Vector3& p) {
  if (!accept(*this, p, "position")) return;
  if (auto* w = worldOf(*this))
    w->movePosition(*this, p);
  else
    transform().setPosition(p);
}

void Rigidbody::moveRotation(const Quaternion& q) {
  // A quaternion shorter than about 1e-6 is refused as well, since normalising it would give no
  // usable rotation.
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w) ||
      glm::dot(q, q) < 1e-12f) {
    log::warning("a non-finite rotation on '" + gameObject().name() + "' is refused");
    return;
  }
  if (auto* w = worldOf(*this))
    w->moveRotation(*this, q);
  else
    transform().setRotation(glm::normalize(q));
}

void Rigidbody::sleep() {
  if (auto* w = worldOf(*this)) w->setSleeping(*this, true);
}

void Rigidbody::wakeUp() {
  if (auto* w = worldOf(*this)) w->setSleeping(*this, false);
}

bool Rigidbody::isSleeping() const {
  auto* w = worldOf(*this);
  // A body outside every world counts as awake.
  return w && w->isSleeping(*this);
}

// Properties go through the public setters, so values set by name meet the same checks as those
// from game code.
void Rigidbody::Register(TypeBuilder<Rigidbody>& t) {
  t.property("mass", &Rigidbody::mass, &Rigidbody::setMass, "mass of the body, kilograms (finite and positive)");
  t.property("drag", &Rigidbody::drag, &Rigidbody::setDrag, "slowing of the motion, per second");
  t.property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag, "slowing of the spin, per second");
  t.property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity, "gravity pulls the body");
  t.property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic,
             "moved only where game code puts it: pushes dynamic bodies and is never pushed");
  t.property("constraints", &Rigidbody::constraints, &Rigidbody::setConstraints,
             "axes frozen against motion, flags: 2 4 8 position x y z, 16 32 64 rotation x y z");
  t.property("interpolation", &Rigidbody::interpolation, &Rigidbody::setInterpolation,
             "how the transform follows the body between physics steps: None, Interpolate or Extrapolate");
  t.property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::setMaxAngularVelocity,
             "the fastest the body may spin, radians per second");
  t.property("sleepThreshold", &Rigidbody::sleepThreshold, &Rigidbody::setSleepThreshold,
             "kinetic energy per kilogram below which a resting body may fall asleep");
  t.property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity, "starting velocity, metres per second");
  t.property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity,
             "starting spin, radians per second");
  t.method("Sleep", &Rigidbody::sleep);
  t.method("WakeUp", &Rigidbody::wakeUp);
}

ENGINE_COMPONENT(Rigidbody)

}  // namespace engine
