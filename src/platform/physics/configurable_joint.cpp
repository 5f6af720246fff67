#include "platform/physics/configurable_joint.h"

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr float kRadians = glm::pi<float>() / 180.0f;

void linear(JointAxis& a, ConfigurableJointMotion motion, const SoftJointLimit& limit) {
  a.motion = motion;
  a.low = -limit.limit;
  a.high = limit.limit;
  a.bounce = limit.bounciness;
}

void drive(JointAxis& a, const JointDrive& d, float velocity) {
  if (d.positionSpring > 0.0f || d.positionDamper > 0.0f) {
    a.spring = true;
    a.stiffness = d.positionSpring;
    a.damping = d.positionDamper;
  }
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
  linear(d.axes[0], xMotion, linearLimit);
  linear(d.axes[1], yMotion, linearLimit);
  linear(d.axes[2], zMotion, linearLimit);
  d.axes[3].motion = angularXMotion;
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
  drive(d.axes[3], slerp ? slerpDrive : angularXDrive, targetAngularVelocity.x);
  drive(d.axes[4], slerp ? slerpDrive : angularYZDrive, targetAngularVelocity.y);
  drive(d.axes[5], slerp ? slerpDrive : angularYZDrive, targetAngularVelocity.z);
  return d;
}

void ConfigurableJoint::Register(TypeBuilder<ConfigurableJoint>& t) {
  t.inherit<Joint>();
  t.field("secondaryAxis", &ConfigurableJoint::secondaryAxis);
  t.field("xMotion", &ConfigurableJoint::xMotion);
  t.field("yMotion", &ConfigurableJoint::yMotion);
  t.field("zMotion", &ConfigurableJoint::zMotion);
  t.field("angularXMotion", &ConfigurableJoint::angularXMotion);
  t.field("angularYMotion", &ConfigurableJoint::angularYMotion);
  t.field("angularZMotion", &ConfigurableJoint::angularZMotion);
  t.field("linearLimit", &ConfigurableJoint::linearLimit);
  t.field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit);
  t.field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit);
  t.field("angularYLimit", &ConfigurableJoint::angularYLimit);
  t.field("angularZLimit", &ConfigurableJoint::angularZLimit);
  t.field("targetRotation", &ConfigurableJoint::targetRotation);
  t.field("targetAngularVelocity", &ConfigurableJoint::targetAngularVelocity);
  t.field("rotationDriveMode", &ConfigurableJoint::rotationDriveMode);
  t.field("angularXDrive", &ConfigurableJoint::angularXDrive);
  t.field("angularYZDrive", &ConfigurableJoint::angularYZDrive);
  t.field("slerpDrive", &ConfigurableJoint::slerpDrive);
}

ENGINE_COMPONENT(ConfigurableJoint)

}  // namespace engine
