#include "platform/physics/spring_joint.h"

namespace engine {

JointDesc SpringJoint::describe() const {
  JointDesc d;
  d.distanceSpring = true;
  d.spring = spring;
  d.damper = damper;
  d.minDistance = minDistance;
  d.maxDistance = std::max(minDistance, maxDistance);
  return d;
}

void SpringJoint::Register(TypeBuilder<SpringJoint>& t) {
  t.inherit<Joint>();
  t.field("spring", &SpringJoint::spring);
  t.field("damper", &SpringJoint::damper);
  t.field("minDistance", &SpringJoint::minDistance);
  t.field("maxDistance", &SpringJoint::maxDistance);
}

ENGINE_COMPONENT(SpringJoint)

}  // namespace engine
