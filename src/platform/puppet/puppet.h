#pragma once
// Puppet: the active-ragdoll controller. Each muscle is a rigid body with a configurable joint
// to its parent muscle and a target bone of the animated model. Every physics step the puppet
// pins the bodies towards the targets' positions (pin weight) and drives the joints towards the
// targets' local rotations (muscle weight); after the animation of each frame it maps the
// model's bones onto the bodies (mapping weight), so the player sees the physical doll.
#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace engine {

class ConfigurableJoint;
enum class ConfigurableJointMotion;
class Rigidbody;
class Transform;
struct Collision;

enum class PuppetState { Alive, Dead, Frozen };
enum class MuscleDisconnectMode { Sever, Explode };

struct Muscle {
  Ref<Rigidbody> body;           // the muscle's body
  Ref<ConfigurableJoint> joint;  // its joint to the parent muscle (none for the root)
  Ref<Transform> target;         // the animated model's bone it follows
  float pinWeight = 1.0f;        // multipliers of the puppet's weights for this muscle
  float muscleWeight = 1.0f;
  float mappingWeight = 1.0f;

  // Read from the bind pose when the puppet is created.
  int parent = -1;
  int depth = 0;
  bool wasKinematic = false;
  bool disconnected = false;            // limp: no pin, no drive, the model follows the body
  bool severed = false;                 // its own joint has been removed
  Quaternion bindRelative{1, 0, 0, 0};  // body rotation relative to the parent body at set-up
  Quaternion targetToBody{1, 0, 0, 0};  // from the target's rotation to the body's
  Vector3 bodyOffsetInTarget{0.0f};     // the body's position in the target's frame, unscaled
  // The animated pose, read after each frame's animation.
  Vector3 targetPosition{0.0f};
  Quaternion targetRotation{1, 0, 0, 0};
  Vector3 targetScale{1.0f};
  Vector3 animatedLocalPosition{0.0f};
  Quaternion animatedLocalRotation{1, 0, 0, 0};

  static void Fields(StructBuilder<Muscle>& s);
};

class Puppet final : public Component {
 public:
  std::vector<Muscle> muscles;
  float pinWeight = 1.0f;           // 0..1: how hard the bodies are pulled to the targets' positions
  float pinPow = 4.0f;              // pin power: higher values weaken low pin weights further
  float pinDistanceFalloff = 5.0f;  // the pull fades with the square of the distance to the target
  float muscleWeight = 1.0f;        // 0..1: how hard the joints drive towards the targets' rotations
  float muscleSpring = 100.0f;      // drive stiffness per kilogram of the muscle's body
  float muscleDamper = 0.0f;        // drive damping per kilogram
  float mappingWeight = 1.0f;       // 0..1: how far the model's bones follow the bodies
  PuppetState state = PuppetState::Alive;
  bool fixTargetTransforms = true;  // restore the targets' animated local pose before animation
  bool updateJointAnchors = true;   // follow translation in the animation of the joint anchors
  bool supportTranslationAnimation = false;
  bool angularLimits = true;
  bool internalCollisions = false;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  // Removes the joint of muscle `index` and makes it and every muscle below it limp. Explode
  // flings the freed part outwards; neither mode deactivates anything.
  void disconnectMuscleRecursive(int index, MuscleDisconnectMode mode = MuscleDisconnectMode::Sever,
                                 bool deactivate = false);
  bool isDisconnected(int index) const;
  int muscleCount() const { return static_cast<int>(muscles.size()); }
  // The index of the muscle whose body is `body`, or -1.
  int muscleIndexOf(const Rigidbody& body) const;
  bool isSetUp() const { return setUp_; }

  // From the per-part relays.
  void onMuscleJointBreak(int index, float force);
  void onMuscleCollision(int index, const Collision& collision);
  int lastCollisionMuscle() const { return lastCollisionMuscle_; }

  void setAngularLimits(bool on);
  void setInternalCollisions(bool on);

  static void Register(TypeBuilder<Puppet>& t);

 private:
  void calibrate();
  void readTargets();
  void pin(Muscle& m, float dt);
  void drive(Muscle& m);
  void map();
  void applyAngularLimits();
  void applyInternalCollisions();
  void applyState();
  Vector3 desiredBodyPosition(const Muscle& m) const;
  Quaternion desiredBodyRotation(const Muscle& m) const;
  bool isBelow(int index, int ancestor) const;

  PuppetState appliedState_ = PuppetState::Alive;
  std::vector<int> order_;  // muscles, parents before children
  std::vector<std::array<ConfigurableJointMotion, 3>> designedAngularMotion_;
  bool setUp_ = false;
  bool appliedAngularLimits_ = true;
  bool appliedInternalCollisions_ = true;
  int lastCollisionMuscle_ = -1;
};

}  // namespace engine

ENGINE_ENUM(engine::PuppetState, {"Alive", engine::PuppetState::Alive}, {"Dead", engine::PuppetState::Dead},
            {"Frozen", engine::PuppetState::Frozen})
ENGINE_ENUM(engine::MuscleDisconnectMode, {"Sever", engine::MuscleDisconnectMode::Sever},
            {"Explode", engine::MuscleDisconnectMode::Explode})
