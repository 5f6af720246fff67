/*
 * Describes a joint with a separate setting for each of its six axes. describe() copies the fields
 * into a JointDesc, where axes 0 to 2 are movement along x, y and z and axes 3 to 5 rotation about
 * them. Angle limits are converted from degrees to radians on the way, and the drives are applied
 * to the rotation axes only.
 */
#include "platform/physics/configurable_joint.h"

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr float kRadians = glm::pi<float>() / 180.0f;

// One distance gives a range centred on the anchor: a limit of 0.5 becomes -0.5 to 0.5. The range
// is filled in whatever the motion is.
void linear(JointAxis& a, ConfigurableJointMotion motion, const SoftJointLimit& limit) {
  a.motion = motion;
  a.low = -limit.limit;
  a.high = limit.limit;
  a.bounce = limit.bounciness;
}

// Spring and motor are decided separately, so an axis may get both, one or neither; what is not
// switched on keeps the JointAxis defaults.
void drive(JointAxis& a, const JointDrive& d, float velocity) {
  // A damper alone is enough: spring 0 with damper 5 gives an axis that resists motion without
  // pulling towards a target.
  if (d.positionSpring > 0.0f || d.positionDamper > 0.0f) {
    a.spring = true;
    a.stiffness = d.positionSpring;
    a.damping = d.positionDamper;
  }
  // A target velocity of 0 means no motor, not a motor that holds the axis still.
  if (velocity != 0.0f && d.maximumForce > 0.0f) {
    a.motor = true;
    a.motorVelocity = velocity;
    a.motorForce = d.maximumForce;
  }
}

}  // namespace

JointDesc ConfigurableJoint::describe() const {
  JointDesc d;
  d.axis = axis;
  d.secondaryAxis = secondaryAxis;
  // All three linear axes share linearLimit; only their motion settings differ.
  linear(d.axes[0], xMotion, linearLimit);
  linear(d.axes[1], yMotion, linearLimit);
  linear(d.axes[2], zMotion, linearLimit);
  d.axes[3].motion = angularXMotion;
  // Rotation about x has separate signed limits, so low is not negated as it is for y and z below.
  // Its one bounce value comes from the low limit.
  d.axes[3].low = lowAngularXLimit.limit * kRadians;
  d.axes[3].high = highAngularXLimit.limit * kRadians;
  d.axes[3].bounce = lowAngularXLimit.bounciness;
  d.axes[4].motion = angularYMotion;
  d.axes[4].low = -angularYLimit.limit * kRadians;
  d.axes[4].high = angularYLimit.limit * kRadians;
  d.axes[4].bounce = angularYLimit.bounciness;
  d.axes[5].motion = angularZMotion;
  d.axes[5].low = -angularZLimit.limit * kRadians;
  d.axes[5].high = angularZLimit.limit * kRadians;
  d.axes[5].bounce = angularZLimit.bounciness;
  d.hasTargetRotation = true;
  d.targetRotation = targetRotation;
  const bool slerp = rotationDriveMode == RotationDriveMode::Slerp;
  // In Slerp mode the three axes receive the same drive; otherwise x has its own and y and z share
  // one. Each axis takes its own component of the target velocity in both modes.
  drive(d.axes[3], slerp ? slerpDrive : angularXDrive, targetAngularVelocity.x);
  drive(d.axes[4], slerp ? slerpDrive : angularYZDrive, targetAngularVelocity.y);
  drive(d.axes[5], slerp ? slerpDrive : angularYZDrive, targetAngularVelocity.z);
  return d;
}

void ConfigurableJoint::Register(TypeBuilder<ConfigurableJoint>& t) {
  t.inherit<Joint>();
  t.field("secondaryAxis", &ConfigurableJoint::secondaryAxis,
          "the joint frame's y axis in the body's space (x is the joint's axis)");
  t.field("xMotion", &ConfigurableJoint::xMotion,
          "movement along the joint's x axis: Locked, Limited (by linearLimit) or Free");
  t.field("yMotion", &ConfigurableJoint::yMotion,
          "movement along the joint's y axis: Locked, Limited (by linearLimit) or Free");
  t.field("zMotion", &ConfigurableJoint::zMotion,
          "movement along the joint's z axis: Locked, Limited (by linearLimit) or Free");
  t.field("angularXMotion", &ConfigurableJoint::angularXMotion,
          "rotation about the joint's x axis: Locked, Limited or Free");
  t.field("angularYMotion", &ConfigurableJoint::angularYMotion,
          "rotation about the joint's y axis: Locked, Limited or Free");
  t.field("angularZMotion", &ConfigurableJoint::angularZMotion,
          "rotation about the joint's z axis: Locked, Limited or Free");
  t.field("linearLimit", &ConfigurableJoint::linearLimit, "how far a Limited axis may move from the anchor, metres");
  t.field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit, "lower limit of the rotation about x, degrees");
  t.field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit, "upper limit of the rotation about x, degrees");
  t.field("angularYLimit", &ConfigurableJoint::angularYLimit, "rotation allowed either way about y, degrees");
  t.field("angularZLimit", &ConfigurableJoint::angularZLimit, "rotation allowed either way about z, degrees");
  t.field("targetRotation", &ConfigurableJoint::targetRotation,
          "the rotation the drives pull the body towards, in the joint's frame");
  // Already in radians, unlike the angle limits, which is why describe() passes it on without
  // kRadians.
  t.field("targetAngularVelocity", &ConfigurableJoint::targetAngularVelocity,
          "the angular velocity the drives pull towards, radians per second");
  t.field("rotationDriveMode", &ConfigurableJoint::rotationDriveMode,
          "which drives turn the body: XYAndZ (angularXDrive and angularYZDrive) or Slerp (slerpDrive)");
  t.field("angularXDrive", &ConfigurableJoint::angularXDrive, "the drive of the rotation about x in XYAndZ mode");
  t.field("angularYZDrive", &ConfigurableJoint::angularYZDrive,
          "the drive of the rotations about y and z in XYAndZ mode");
  t.field("slerpDrive", &ConfigurableJoint::slerpDrive, "the drive of the whole rotation in Slerp mode");
}

ENGINE_COMPONENT(ConfigurableJoint)

}  // namespace engine
