/*
 * Drags the picked doll part with a damped spring, or passes the pull to pullHand() when the part
 * is a hand. frame() calls afterSearch() once after the search of an accepted touch-down, and
 * applyforceToDoll() while the drag lasts.
 */
#include "character/force_point_obi.h"

#include <limits>
#include <sstream>

#include "character/select_nearest_joint.h"

namespace {

engine::Vector3 direction(engine::Vector3 v) {
  const float len = glm::length(v);
  // A finger right on the part gives a zero direction, hence no spring pull, instead of a division
  // by zero.
  return len > 0.00001f ? v / len : engine::Vector3(0.0f);
}

}  // namespace

void forcePointObi::afterSearch() {
  // Without a particle picker nothing lies under the ray: the doll is dragged as usual.
  const float obi = obiParticlePicker ? obiParticlePicker->closestDistance : std::numeric_limits<float>::max();
  std::ostringstream line;
  line << "joint distance" << selectNearestJoint->closestDistance << "||obiballdist" << obi;
  engine::log::info(line.str());
}

void forcePointObi::applyforceToDoll(engine::Vector3 nearestcolliderPos) {
  class selectNearestJoint& picker = *selectNearestJoint;
  if (!picker.closestRigidbody) return;
  const engine::Vector3 v = picker.closestRigidbody->velocity();
  const engine::Vector3 d = currentMousePositionWithRespToWorld - nearestcolliderPos;
  const engine::Vector3 u = direction(d);
  const float F = glm::length(d) * springForce;
  forceMagnitude = F;
  drawLine(nearestcolliderPos);
  const float scale = engine::Time::deltaTime() * 1000.0f;
  // Hands take 1.2 times the spring and no damping. True means the part was a hand, so the
  // ordinary pull must not follow.
  if (pullHand(picker.closestCollider->gameObject(), u, u * F * 1.2f * scale, false)) return;
  picker.closestRigidbody->addForce((u * F - v * dampingFactor) * scale, engine::ForceMode::Force);
}

ENGINE_COMPONENT(forcePointObi)
