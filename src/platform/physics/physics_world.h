#pragma once
// PhysicsWorld: the engine module that owns one runtime's simulation. Components hand their
// settings to it and never see what simulates them; game code uses the components and the
// Physics functions instead of this class.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace engine {

class Rigidbody;
class Collider;
class Joint;

class PhysicsWorld final : public Module {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;

  // The current runtime's world, or null when no runtime is running.
  static PhysicsWorld* current();
  // The world a component has joined, or null while it is out of every world.
  static PhysicsWorld* of(const Rigidbody& body);
  static PhysicsWorld* of(const Collider& collider);
  static PhysicsWorld* of(const Joint& joint);

  void physicsStep(float dt) override;
  void physicsEvents() override;
  void pointerEvents() override;
  // Wall-clock seconds spent inside the physics library's own step since the world was made:
  // what the benchmarks hold the rest of a frame against.
  double stepSeconds() const;
  // The simulation itself, for the soft-body solver that collides against its shapes; only the
  // engine's simulation files know what it points to.
  void* nativeWorld() const;
  // Counts the physics steps that freed collision shapes: what the soft bodies cached about a
  // shape may then belong to another at the same address.
  std::uint64_t shapesFreed() const;

  // --- bodies ---------------------------------------------------------------------------------
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void bodySettingsChanged(Rigidbody& body);
  Vector3 velocity(const Rigidbody& body) const;
  void setVelocity(Rigidbody& body, const Vector3& v);
  Vector3 angularVelocity(const Rigidbody& body) const;
  void setAngularVelocity(Rigidbody& body, const Vector3& w);
  void bodyPose(const Rigidbody& body, Vector3& position, Quaternion& rotation) const;
  Vector3 worldCenterOfMass(const Rigidbody& body) const;
  void addForce(Rigidbody& body, const Vector3& force, ForceMode mode);
  void addTorque(Rigidbody& body, const Vector3& torque, ForceMode mode);
  void addForceAtPosition(Rigidbody& body, const Vector3& force, const Vector3& point, ForceMode mode);
  void movePosition(Rigidbody& body, const Vector3& position);
  void moveRotation(Rigidbody& body, const Quaternion& rotation);
  void setSleeping(Rigidbody& body, bool asleep);
  bool isSleeping(const Rigidbody& body) const;

  // --- colliders ------------------------------------------------------------------------------
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderChanged(Collider& collider);
  // A mesh collider's vertices moved over the same triangles (a mesh following an animation):
  // its shape is refitted in place, far cheaper than a rebuild. False when it must be rebuilt.
  bool meshVerticesMoved(Collider& collider);
  Rigidbody* attachedBody(const Collider& collider) const;
  bool raycastCollider(const Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance);
  Bounds colliderBounds(const Collider& collider);

  // --- joints ---------------------------------------------------------------------------------
  void addJoint(Joint& joint);
  void removeJoint(Joint& joint);
  void rebuildJoint(Joint& joint);
  Vector3 jointForce(const Joint& joint) const;
  Vector3 jointTorque(const Joint& joint) const;
  // Angle (radians) and rate of the joint frame's X rotation.
  float jointAngle(const Joint& joint) const;
  float jointAngularVelocity(const Joint& joint) const;

  // --- world ----------------------------------------------------------------------------------
  Vector3 gravity() const;
  void setGravity(const Vector3& g);
  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers);
  std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, bool hitTriggers);
  bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, bool hitTriggers);
  std::vector<Collider*> overlapSphere(const Vector3& centre, float radius,
                                       const std::function<bool(const Collider&)>& accept = {});
  void ignoreCollision(Collider& a, Collider& b, bool ignore);
  bool isIgnored(const Collider& a, const Collider& b) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
