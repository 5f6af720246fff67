/*
 * Describes a joint that leaves all six degrees of freedom locked and passes on its axis.
 */
#include "platform/physics/fixed_joint.h"

namespace engine {

JointDesc FixedJoint::describe() const {
  JointDesc d;  // every axis locked
  d.axis = axis;
  return d;
}

void FixedJoint::Register(TypeBuilder<FixedJoint>& t) { t.inherit<Joint>(); }

ENGINE_COMPONENT(FixedJoint)

}  // namespace engine
