#pragma once
#include "platform/physics/joint.h"

namespace engine {

struct JointLimits {
  float min = 0.0f, max = 0.0f;  // degrees
  float bounciness = 0.0f;
  static void Fields(StructBuilder<JointLimits>& s) {
    s.field("min", &JointLimits::min);
    s.field("max", &JointLimits::max);
    s.field("bounciness", &JointLimits::bounciness);
  }
};

struct JointMotor {
  float targetVelocity = 0.0f;  // degrees per second
  float force = 0.0f;           // newton metres at most
  bool freeSpin = false;
  static void Fields(StructBuilder<JointMotor>& s) {
    s.field("targetVelocity", &JointMotor::targetVelocity);
    s.field("force", &JointMotor::force);
    s.field("freeSpin", &JointMotor::freeSpin);
  }
};

struct JointSpring {
  float spring = 0.0f;          // N m per radian
  float damper = 0.0f;          // N m s per radian
  float targetPosition = 0.0f;  // degrees
  static void Fields(StructBuilder<JointSpring>& s) {
    s.field("spring", &JointSpring::spring);
    s.field("damper", &JointSpring::damper);
    s.field("targetPosition", &JointSpring::targetPosition);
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
