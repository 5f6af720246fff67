/*
 * Replaces the pull and the held pin weights of the drag controller. The pull here is a plain
 * spring with no velocity term, offered to pullHand first and otherwise applied to the picked
 * rigidbody.
 */
#include "character/force_point1.h"

#include "character/select_nearest_joint.h"

namespace {

engine::Vector3 direction(engine::Vector3 v) {
  const float len = glm::length(v);
  return len > 0.00001f ? v / len : engine::Vector3(0.0f);
}

}  // namespace

void forcePoint1::applyforceToDoll(engine::Vector3 nearestcolliderPos) {
  const engine::Vector3 d = currentMousePositionWithRespToWorld - nearestcolliderPos;
  const engine::Vector3 u = direction(d);
  // Here dampingFactor is a share taken off the stiffness: distance 2, springForce 100 and factor
  // 0.25 give 150, and factor 1 gives no pull.
  const float F = glm::length(d) * springForce * (1.0f - dampingFactor);
  forceMagnitude = F;
  drawLine(nearestcolliderPos);
  const float scale = engine::Time::deltaTime() * 1000.0f;
  class selectNearestJoint& picker = *selectNearestJoint;
  engine::GameObject& part = picker.closestCollider->gameObject();
  // A true result ends the step, so the picked body does not also get the ordinary force below.
  if (pullHand(part, u, u * F * 1.2f * scale, true)) return;
  if (picker.closestRigidbody) picker.closestRigidbody->addForce(u * F * scale, engine::ForceMode::Force);
}

void forcePoint1::setHeldPins() {
  // One doll goes limp under any touch, whichever character the pick named.
  if (!istheretwoBody) {
    if (puppetMaster) puppetMaster->pinWeight = 0.01f;
    return;
  }
  forcePointVariant::setHeldPins();
}

ENGINE_COMPONENT(forcePoint1)
