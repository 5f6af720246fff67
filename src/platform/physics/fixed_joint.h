#pragma once
#include "platform/physics/joint.h"

namespace engine {

// Holds the two bodies in the pose they had when the joint was made.
class FixedJoint : public Joint {
 public:
  JointDesc describe() const override;
  static void Register(TypeBuilder<FixedJoint>& t);
};

}  // namespace engine
