#pragma once
// The reset step both resetting props share: drop what the body was doing (kinematic and back)
// and put the object at the pose.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

namespace toys {

inline void resetPose(engine::Transform& t, engine::Rigidbody* rb, const engine::Vector3& position,
                      const engine::Quaternion& rotation) {
  if (rb) {
    rb->setIsKinematic(true);
    rb->setIsKinematic(false);
  }
  t.setPosition(position);
  t.setRotation(rotation);
}

inline std::string describe(const engine::Vector3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

inline std::string describe(const engine::Quaternion& q) {
  return "(" + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " + std::to_string(q.z) + ", " +
         std::to_string(q.w) + ")";
}

}  // namespace toys
