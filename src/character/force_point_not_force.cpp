/*
 * Pulls a picked "spike" towards the finger while the touch is held; other parts get no force. The
 * base class's frame() searches on touch-down, asks mayDrag(), and calls applyforceToDoll() and
 * then afterForceStep() while the part is within reach. Since afterForceStep() runs whatever the
 * force step did, IsPicked also turns true for a doll part.
 */
#include "character/force_point_not_force.h"

#include "character/ragdoll_ref.h"
#include "character/select_nearest_joint.h"

namespace {

engine::Vector3 direction(engine::Vector3 v) {
  const float len = glm::length(v);
  return len > 0.00001f ? v / len : engine::Vector3(0.0f);
}

}  // namespace

void forcePointNotForce::onTouchDown() {
  if (puppetMaster) puppetMaster->pinWeight = 0.55f;
}

bool forcePointNotForce::mayDrag() const { return selectNearestJoint && selectNearestJoint->closestCollider; }

void forcePointNotForce::applyforceToDoll(engine::Vector3 nearestcolliderPos) {
  class selectNearestJoint& picker = *selectNearestJoint;
  if (!picker.closestCollider || picker.closestCollider->gameObject().name() != "spike") return;
  if (!picker.closestRigidbody) return;
  const engine::Vector3 d = currentMousePositionWithRespToWorld - nearestcolliderPos;
  const engine::Vector3 u = direction(d);
  const float F = glm::length(d) * springForce;
  forceMagnitude = F;
  drawLine(nearestcolliderPos);
  if (!getComponentInParent<RagdollRef>()) return;
  // No damping here. With springForce 1000000, a distance of 2 m and a 0.02 s frame, the force is
  // 2000000 * 20 = 40000000 along u.
  picker.closestRigidbody->addForce(u * F * engine::Time::deltaTime() * 1000.0f, engine::ForceMode::Force);
}

void forcePointNotForce::Register(engine::TypeBuilder<forcePointNotForce>& t) {
  t.inherit<forcePointVariant>();
  t.field("IsPicked", &forcePointNotForce::IsPicked, "true while a pick is within reach, for the animation manager");
}

ENGINE_COMPONENT(forcePointNotForce)
