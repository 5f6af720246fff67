#pragma once
// JointBreakManager: one break anywhere releases a whole set of joints, whose pieces take the
// given physics material as they come apart.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"

class JointBreakManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Joint>> activeJoints;
  engine::PhysicMaterial box;

  void OnEnable() override;
  void OnDisable() override;
  void HandleJointBreak(engine::Joint& brokenJoint, float breakForce);
  static void Register(engine::TypeBuilder<JointBreakManager>& t);

 private:
  int listener_ = 0;
};
