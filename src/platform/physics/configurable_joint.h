#pragma once
#include "platform/physics/joint.h"

namespace engine {

// Every degree of freedom set on its own, in the frame of `axis` (X) and `secondaryAxis` (Y):
// each translation and rotation locked, limited or free; angular drives pull the body towards
// targetRotation (relative to the pose the joint was made in) and spin it at
// targetAngularVelocity.
class ConfigurableJoint final : public Joint {
 public:
  Vector3 secondaryAxis{0.0f, 1.0f, 0.0f};
  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  SoftJointLimit linearLimit;
  SoftJointLimit lowAngularXLimit;
  SoftJointLimit highAngularXLimit;
  SoftJointLimit angularYLimit;
  SoftJointLimit angularZLimit;
  Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 targetAngularVelocity{0.0f};  // radians per second
  RotationDriveMode rotationDriveMode = RotationDriveMode::XYAndZ;
  JointDrive angularXDrive;
  JointDrive angularYZDrive;
  JointDrive slerpDrive;

  JointDesc describe() const override;
  static void Register(TypeBuilder<ConfigurableJoint>& t);
};

}  // namespace engine
