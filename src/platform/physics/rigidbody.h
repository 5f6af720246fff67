#pragma once
// Rigidbody: puts its object under the physics simulation. The colliders on its object and on
// descendants without a body of their own make up its shape. Settings apply at once; forces
// added between physics steps act on the next step.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/physics/physics.h"

namespace engine {

namespace physics_detail {
struct BodyNative;
struct Access;  // the simulation's way to its state behind a component
}  // namespace physics_detail

// Freezes motion along or about world axes; combine with |.
enum RigidbodyConstraints : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// How the transform follows the body between physics steps.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float kilograms);  // refused unless finite and positive
  float drag() const { return drag_; }
  void setDrag(float perSecond);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float perSecond);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  // Kinematic bodies move only where game code puts them, push dynamic bodies and are never pushed.
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool on);
  int constraints() const { return constraints_; }
  void setConstraints(int freezeFlags);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void setInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);
  // Kinetic energy per unit mass below which a resting body may fall asleep.
  float sleepThreshold() const { return sleepThreshold_; }
  void setSleepThreshold(float energyPerKilogram);

  Vector3 velocity() const;
  void setVelocity(Vector3 v);
  Vector3 angularVelocity() const;  // radians per second
  void setAngularVelocity(Vector3 w);
  // The body's pose in the simulation (the transform may lag behind it when interpolating).
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 worldCenterOfMass() const;
  Vector3 centerOfMass() const;  // in the object's local space
  Vector3 getPointVelocity(const Vector3& worldPoint) const;

  void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `centre` with `force` at the centre, falling off linearly to zero
  // at `radius`; the centre is taken `upwardsModifier` metres lower, which lifts what it throws.
  void addExplosionForce(float force, const Vector3& centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // Moves the body to the pose at the next physics step; a kinematic body sweeps there and
  // pushes what is in the way.
  void movePosition(const Vector3& position);
  void moveRotation(const Quaternion& rotation);

  void sleep();
  void wakeUp();
  bool isSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void copyStateFrom(const Component& original) override;

  static void Register(TypeBuilder<Rigidbody>& t);

  // Physics-module plumbing.

 private:
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = kConstraintsNone;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  float maxAngularVelocity_ = 7.0f;
  float sleepThreshold_ = 0.005f;
  Vector3 velocity_{0.0f};  // kept while the body is out of the world
  Vector3 angularVelocity_{0.0f};
  friend struct physics_detail::Access;
  physics_detail::BodyNative* native_ = nullptr;
};

}  // namespace engine

ENGINE_ENUM(engine::RigidbodyInterpolation, {"None", engine::RigidbodyInterpolation::None},
            {"Interpolate", engine::RigidbodyInterpolation::Interpolate},
            {"Extrapolate", engine::RigidbodyInterpolation::Extrapolate})
