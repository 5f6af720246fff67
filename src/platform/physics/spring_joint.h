#pragma once
#include "platform/physics/joint.h"

namespace engine {

// Pulls the anchors together (spring N/m, damper N s/m) while their distance is outside
// [minDistance, maxDistance]; rotation stays free.
class SpringJoint : public Joint {
 public:
  float spring = 10.0f;
  float damper = 0.2f;
  float minDistance = 0.0f;
  float maxDistance = 0.0f;

  JointDesc describe() const override;
  static void Register(TypeBuilder<SpringJoint>& t);
};

}  // namespace engine
