#pragma once
// Rigid-body physics as game code sees it: contact reports, query results and the world
// settings. Units are metres, kilograms and seconds; docs/physics.md states the promises.
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/screen.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

// How a force or torque call changes motion.
enum class ForceMode {
  Force,           // newtons, spread over the next physics step (mass matters)
  Impulse,         // newton-seconds, applied at once (mass matters)
  VelocityChange,  // metres per second, applied at once (mass ignored)
  Acceleration,    // metres per second squared over the next physics step (mass ignored)
};

// How two materials' friction or bounciness combine (the larger of the two modes wins).
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  static void Fields(StructBuilder<PhysicMaterial>& s) {
    s.field("dynamicFriction", &PhysicMaterial::dynamicFriction,
            "friction while sliding: 0 ice, 1 rubber, 0..1 and above");
    s.field("staticFriction", &PhysicMaterial::staticFriction,
            "friction that holds a resting object in place, 0..1 and above");
    s.field("bounciness", &PhysicMaterial::bounciness, "share of the speed kept after a bounce, 0..1");
    s.field("frictionCombine", &PhysicMaterial::frictionCombine,
            "how the two surfaces' frictions combine: Average, Minimum, Multiply or Maximum");
    s.field("bounceCombine", &PhysicMaterial::bounceCombine,
            "how the two surfaces' bounciness combine: Average, Minimum, Multiply or Maximum");
  }
};

struct ContactPoint {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};     // unit, pointing from the other collider towards this one
  float separation = 0.0f;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a collision call receives. "This" is the collider (or body) whose components are called;
// the fields describe the other side.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // the other collider's object
  Rigidbody* rigidbody = nullptr;    // the other collider's attached body, if any
  Transform* transform = nullptr;    // the other body's transform, or the other collider's
  std::vector<ContactPoint> contacts;
  Vector3 impulse{0.0f};           // total impulse the other side applied to this one during the step (N s)
  Vector3 relativeVelocity{0.0f};  // this side's velocity minus the other's, before the step (m/s)
};

struct RaycastHit {
  float distance = 0.0f;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;  // the hit body's transform, or the collider's
};

// Queries and settings of the current runtime's physics world. Queries see the world as the
// last physics step left it, plus any collider or body game code has moved since.
namespace Physics {
Vector3 gravity();
void setGravity(const Vector3& g);

constexpr float kInfinity = 1.0e30f;

// The nearest hit along the ray within maxDistance. Trigger colliders are hit unless
// hitTriggers is false.
bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
             bool hitTriggers = true);
bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, bool hitTriggers = true);
// Every hit along the ray, nearest first.
std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                   bool hitTriggers = true);
// The first collider a sphere of `radius` touches when swept from origin along direction.
// Colliders the sphere overlaps at its start are not reported.
bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance = kInfinity, bool hitTriggers = true);
// Every enabled collider touching the sphere, triggers included, in the order they joined the world.
std::vector<Collider*> overlapSphere(const Vector3& centre, float radius);
// The same, keeping only the colliders `accept` takes: the others are left out before they are
// tested against the sphere, so a query for a few kinds of collider among many costs less.
std::vector<Collider*> overlapSphere(const Vector3& centre, float radius,
                                     const std::function<bool(const Collider&)>& accept);

// Stops (or restores) contacts and trigger calls between two colliders.
void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
bool getIgnoreCollision(const Collider& a, const Collider& b);
}  // namespace Physics

}  // namespace engine

ENGINE_ENUM(engine::ForceMode, {"Force", engine::ForceMode::Force}, {"Impulse", engine::ForceMode::Impulse},
            {"VelocityChange", engine::ForceMode::VelocityChange}, {"Acceleration", engine::ForceMode::Acceleration})
ENGINE_ENUM(engine::PhysicMaterialCombine, {"Average", engine::PhysicMaterialCombine::Average},
            {"Minimum", engine::PhysicMaterialCombine::Minimum}, {"Multiply", engine::PhysicMaterialCombine::Multiply},
            {"Maximum", engine::PhysicMaterialCombine::Maximum})
