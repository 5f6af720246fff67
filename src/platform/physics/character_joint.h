#pragma once
#include "platform/physics/joint.h"

namespace engine {

// A ball joint for limbs: twist about `axis` between the low and high limits, swing about
// `swingAxis` and the third axis up to swing1Limit and swing2Limit (degrees).
class CharacterJoint : public Joint {
 public:
  Vector3 swingAxis{0.0f, 1.0f, 0.0f};
  SoftJointLimit lowTwistLimit{-20.0f};
  SoftJointLimit highTwistLimit{70.0f};
  SoftJointLimit swing1Limit{40.0f};
  SoftJointLimit swing2Limit{40.0f};

  JointDesc describe() const override;
  static void Register(TypeBuilder<CharacterJoint>& t);
};

}  // namespace engine
