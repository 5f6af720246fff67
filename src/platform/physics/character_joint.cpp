#include "platform/physics/character_joint.h"

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {
constexpr float kRadians = glm::pi<float>() / 180.0f;
}

JointDesc CharacterJoint::describe() const {
  JointDesc d;
  d.axis = axis;
  d.secondaryAxis = swingAxis;
  d.axes[3] = {ConfigurableJointMotion::Limited, lowTwistLimit.limit * kRadians, highTwistLimit.limit * kRadians,
               lowTwistLimit.bounciness};
  d.axes[4] = {ConfigurableJointMotion::Limited, -swing1Limit.limit * kRadians, swing1Limit.limit * kRadians,
               swing1Limit.bounciness};
  d.axes[5] = {ConfigurableJointMotion::Limited, -swing2Limit.limit * kRadians, swing2Limit.limit * kRadians,
               swing2Limit.bounciness};
  return d;
}

void CharacterJoint::Register(TypeBuilder<CharacterJoint>& t) {
  t.inherit<Joint>();
  t.field("swingAxis", &CharacterJoint::swingAxis);
  t.field("lowTwistLimit", &CharacterJoint::lowTwistLimit);
  t.field("highTwistLimit", &CharacterJoint::highTwistLimit);
  t.field("swing1Limit", &CharacterJoint::swing1Limit);
  t.field("swing2Limit", &CharacterJoint::swing2Limit);
}

ENGINE_COMPONENT(CharacterJoint)

}  // namespace engine
