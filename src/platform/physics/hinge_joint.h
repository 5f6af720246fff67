#pragma once
#include "platform/physics/joint.h"

namespace engine {

struct JointLimits {
  float min = 0.0f, max = 0.0f;  // degrees
  float bounciness = 0.0f;
  static void Fields(StructBuilder<JointLimits>& s) {
    s.field("min", &JointLimits::min, "lowest angle of the hinge, degrees");
    s.field("max", &JointLimits::max, "highest angle of the hinge, degrees");
    s.field("bounciness", &JointLimits::bounciness, "bounce at a limit: 0 stops dead, 1 bounces back fully, 0..1");
  }
};

struct JointMotor {
  float targetVelocity = 0.0f;  // degrees per second
  float force = 0.0f;           // newton metres at most
  bool freeSpin = false;
  static void Fields(StructBuilder<JointMotor>& s) {
    s.field("targetVelocity", &JointMotor::targetVelocity, "speed the motor turns towards, degrees per second");
    s.field("force", &JointMotor::force, "the most torque the motor applies, newton metres");
    s.field("freeSpin", &JointMotor::freeSpin, "the motor only speeds the hinge up and never brakes it");
  }
};

struct JointSpring {
  float spring = 0.0f;          // N m per radian
  float damper = 0.0f;          // N m s per radian
  float targetPosition = 0.0f;  // degrees
  static void Fields(StructBuilder<JointSpring>& s) {
    s.field("spring", &JointSpring::spring, "stiffness of the pull towards the target angle, newton metres per radian");
    s.field("damper", &JointSpring::damper, "damping of the spring, newton metre seconds per radian");
    s.field("targetPosition", &JointSpring::targetPosition, "the angle the spring pulls towards, degrees");
  }
};

// Lets the body turn about `axis` only.
class HingeJoint : public Joint {
 public:
  bool useLimits = false;
  JointLimits limits;
  bool useMotor = false;
  JointMotor motor;
  bool useSpring = false;
  JointSpring spring;

  // Degrees turned from the pose the joint was made in, and degrees per second.
  float angle() const;
  float velocity() const;

  JointDesc describe() const override;
  static void Register(TypeBuilder<HingeJoint>& t);
};

}  // namespace engine
