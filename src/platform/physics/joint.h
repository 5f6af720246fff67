#pragma once
// Joint: ties the rigid body on its object to a connected body, or to the world when there is
// none. Anchors are in the local space of their objects. When the force (or torque) the joint
// carries in a step exceeds breakForce (breakTorque), every component of the joint's object
// receives OnJointBreak with that force and the joint is destroyed.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct JointNative;
struct Access;  // the simulation's way to its state behind a component
}  // namespace physics_detail

enum class ConfigurableJointMotion { Locked, Limited, Free };
enum class RotationDriveMode { XYAndZ, Slerp };

struct SoftJointLimit {
  float limit = 0.0f;  // degrees for angles, metres for distances
  float bounciness = 0.0f;
  float contactDistance = 0.0f;
  static void Fields(StructBuilder<SoftJointLimit>& s) {
    s.field("limit", &SoftJointLimit::limit, "the limit: degrees for angles, metres for distances");
    s.field("bounciness", &SoftJointLimit::bounciness, "bounce at the limit: 0 stops dead, 1 bounces back fully, 0..1");
    s.field("contactDistance", &SoftJointLimit::contactDistance,
            "distance from the limit at which it starts to act, in the limit's unit");
  }
};

// A spring towards a target angle: positionSpring (N m per radian), positionDamper (N m s per
// radian) and a cap on the torque it applies.
struct JointDrive {
  float positionSpring = 0.0f;
  float positionDamper = 0.0f;
  float maximumForce = 3.402823e38f;
  static void Fields(StructBuilder<JointDrive>& s) {
    s.field("positionSpring", &JointDrive::positionSpring, "stiffness of the drive's pull towards its target");
    s.field("positionDamper", &JointDrive::positionDamper, "damping of the drive against the speed of the motion");
    s.field("maximumForce", &JointDrive::maximumForce,
            "the most force or torque the drive applies (the largest float: no cap)");
  }
};

// One degree of freedom of a joint as the world builds it: in the joint frame, axes 0-2 are
// translations along, 3-5 rotations about its X, Y, Z.
struct JointAxis {
  ConfigurableJointMotion motion = ConfigurableJointMotion::Locked;
  float low = 0.0f, high = 0.0f;  // metres or radians, when limited
  float bounce = 0.0f;
  bool spring = false;
  float stiffness = 0.0f, damping = 0.0f;
  float target = 0.0f;  // equilibrium of the spring
  bool motor = false;
  float motorVelocity = 0.0f, motorForce = 0.0f;
};

struct JointDesc {
  JointAxis axes[6];
  Vector3 axis{1.0f, 0.0f, 0.0f};           // the joint frame's X, in the joint object's space
  Vector3 secondaryAxis{0.0f, 1.0f, 0.0f};  // its Y
  bool hasTargetRotation = false;           // drives aim the three rotations at this, not at each axis' target
  Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool distanceSpring = false;  // a spring joint, which the world runs itself
  float spring = 0.0f, damper = 0.0f, minDistance = 0.0f, maxDistance = 0.0f;
};

class Joint : public Component {
 public:
  ~Joint() override;

  Ref<Rigidbody> connectedBody;  // empty: the joint holds its body to the world
  Vector3 anchor{0.0f};
  Vector3 connectedAnchor{0.0f};  // in the connected body's space, or world space without one
  bool autoConfigureConnectedAnchor = true;
  Vector3 axis{1.0f, 0.0f, 0.0f};
  float breakForce = 3.402823e38f;
  float breakTorque = 3.402823e38f;
  bool enableCollision = false;

  // The force and torque the joint applied to its body in the last physics step; measured only
  // on joints that can break (a finite breakForce or breakTorque) and on spring joints.
  Vector3 currentForce() const;
  Vector3 currentTorque() const;

  virtual JointDesc describe() const = 0;
  // Settings that game code may change every frame (drives, motors, targets) are read again at
  // each physics step; the frame and the anchors are fixed when the joint is built. Call this
  // to rebuild it after changing those.
  void rebuild();

  void OnEnable() override;
  void OnDisable() override;
  static void Register(TypeBuilder<Joint>& t);

 private:
  friend struct physics_detail::Access;
  physics_detail::JointNative* native_ = nullptr;
};

}  // namespace engine

ENGINE_ENUM(engine::ConfigurableJointMotion, {"Locked", engine::ConfigurableJointMotion::Locked},
            {"Limited", engine::ConfigurableJointMotion::Limited}, {"Free", engine::ConfigurableJointMotion::Free})
ENGINE_ENUM(engine::RotationDriveMode, {"XYAndZ", engine::RotationDriveMode::XYAndZ},
            {"Slerp", engine::RotationDriveMode::Slerp})
