/*
 * Turns the hinge's settings into the joint description the physics world builds from, and reads
 * the angle and speed back from that world. Settings are in degrees and the world works in
 * radians, so kRadians multiplies on the way in and divides on the way out. Without a world both
 * readings are zero.
 */
#include "platform/physics/hinge_joint.h"

#include <glm/gtc/constants.hpp>

#include "platform/physics/physics_world.h"

namespace engine {

namespace {
constexpr float kRadians = glm::pi<float>() / 180.0f;
}

float HingeJoint::angle() const {
  auto* w = PhysicsWorld::of(*this);
  return w ? w->jointAngle(*this) / kRadians : 0.0f;
}

float HingeJoint::velocity() const {
  auto* w = PhysicsWorld::of(*this);
  return w ? w->jointAngularVelocity(*this) / kRadians : 0.0f;
}

JointDesc HingeJoint::describe() const {
  JointDesc d;
  d.axis = axis;
  // The helper must not be nearly parallel to the axis, or the cross products shrink to nothing.
  // An axis of (1,0,0) takes kUp, and the double cross product gives (0,1,0), at right angles to
  // the axis.
  const Vector3 helper = std::abs(axis.y) < 0.9f * glm::length(axis) ? kUp : kRight;
  d.secondaryAxis = glm::cross(glm::cross(axis, helper), axis);
  // Index 3 is the rotation about the frame's X; the other five axes keep their default, Locked.
  JointAxis& x = d.axes[3];
  x.motion = ConfigurableJointMotion::Free;
  if (useLimits) {
    x.motion = ConfigurableJointMotion::Limited;
    x.low = limits.min * kRadians;
    x.high = limits.max * kRadians;
    x.bounce = limits.bounciness;
  }
  if (useSpring) {
    x.spring = true;
    x.stiffness = spring.spring;
    x.damping = spring.damper;
    x.target = spring.targetPosition * kRadians;
  }
  if (useMotor) {
    x.motor = true;
    x.motorVelocity = motor.targetVelocity * kRadians;
    x.motorForce = motor.force;
  }
  return d;
}

void HingeJoint::Register(TypeBuilder<HingeJoint>& t) {
  t.inherit<Joint>();
  t.field("useLimits", &HingeJoint::useLimits, "hold the hinge's angle within limits");
  t.field("limits", &HingeJoint::limits, "the angles the hinge may turn between, and its bounce at them");
  t.field("useMotor", &HingeJoint::useMotor, "turn the hinge with the motor");
  t.field("motor", &HingeJoint::motor, "target speed and force of the hinge's motor");
  t.field("useSpring", &HingeJoint::useSpring, "pull the hinge towards the spring's target angle");
  t.field("spring", &HingeJoint::spring, "stiffness, damping and target angle of the hinge's spring");
}

ENGINE_COMPONENT(HingeJoint)

}  // namespace engine
