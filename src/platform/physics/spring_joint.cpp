/*
 * Turns the joint's four public fields into a distance-spring JointDesc; describe() reads them at
 * each call, so a later field change is not in a description already returned.
 */
#include "platform/physics/spring_joint.h"

namespace engine {

JointDesc SpringJoint::describe() const {
  JointDesc d;
  d.distanceSpring = true;
  d.spring = spring;
  d.damper = damper;
  d.minDistance = minDistance;
  // Keeps the range from turning inside out: minDistance 2 with maxDistance left at 0 gives 2 and
  // 2.
  d.maxDistance = std::max(minDistance, maxDistance);
  return d;
}

void SpringJoint::Register(TypeBuilder<SpringJoint>& t) {
  t.inherit<Joint>();
  t.field("spring", &SpringJoint::spring, "stiffness of the pull that keeps the bodies within the distances");
  t.field("damper", &SpringJoint::damper, "damping of the spring against the speed of the stretch");
  t.field("minDistance", &SpringJoint::minDistance, "the spring pushes the bodies apart nearer than this, metres");
  t.field("maxDistance", &SpringJoint::maxDistance, "the spring pulls the bodies together farther than this, metres");
}

ENGINE_COMPONENT(SpringJoint)

}  // namespace engine
