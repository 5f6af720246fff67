/*
 * Describes a limb joint to the simulation: describe() turns the degree limits held in the fields
 * into radians and fills the three rotation axes of a JointDesc. The linear axes, 0 to 2, keep the
 * defaults of JointDesc.
 */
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
  // The twist limits are signed and independent, so the defaults of -20 and 70 degrees become
  // about -0.349 and 1.222 radians. The axis has a single bounce value, taken from the low limit.
  d.axes[3] = {ConfigurableJointMotion::Limited, lowTwistLimit.limit * kRadians, highTwistLimit.limit * kRadians,
               lowTwistLimit.bounciness};
  // A swing limit is one number mirrored about zero: 40 degrees allows about -0.698 to 0.698
  // radians.
  d.axes[4] = {ConfigurableJointMotion::Limited, -swing1Limit.limit * kRadians, swing1Limit.limit * kRadians,
               swing1Limit.bounciness};
  d.axes[5] = {ConfigurableJointMotion::Limited, -swing2Limit.limit * kRadians, swing2Limit.limit * kRadians,
               swing2Limit.bounciness};
  return d;
}

void CharacterJoint::Register(TypeBuilder<CharacterJoint>& t) {
  t.inherit<Joint>();
  t.field("swingAxis", &CharacterJoint::swingAxis,
          "the axis the two swing limits are measured about, in the body's space");
  t.field("lowTwistLimit", &CharacterJoint::lowTwistLimit, "lower limit of the twist about the joint's axis, degrees");
  t.field("highTwistLimit", &CharacterJoint::highTwistLimit,
          "upper limit of the twist about the joint's axis, degrees");
  t.field("swing1Limit", &CharacterJoint::swing1Limit, "swing allowed either way about the swing axis, degrees");
  t.field("swing2Limit", &CharacterJoint::swing2Limit, "swing allowed either way about the third axis, degrees");
}

ENGINE_COMPONENT(CharacterJoint)

}  // namespace engine
