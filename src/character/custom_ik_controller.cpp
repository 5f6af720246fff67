/*
 * Turns a handle each frame by the rotation that leads from the hint-to-target direction to the
 * handle-to-target direction, or aims it at the target when there is no hint. Update checks target
 * and handle first, because CalculateIKPosition dereferences both. The turn is applied to a
 * remembered rest rotation.
 */
#include "character/custom_ik_controller.h"

#include <algorithm>
#include <cmath>

namespace {

engine::Vector3 normalized(engine::Vector3 v) {
  const float len = glm::length(v);
  return len > 0.00001f ? v / len : engine::Vector3(0.0f);
}

}  // namespace

engine::Vector3 CustomIKController::CalculateIKPosition() {
  engine::Transform& handle = *ikHandle;
  if (!hintTransform) {
    handle.lookAt(target->position());
    return handle.position();
  }
  // The rest rotation is taken on the first hinted frame and again when ikHandle names another
  // transform; on later frames the handle's rotation already includes the turn.
  if (restOf_.get() != &handle) {
    restOf_ = &handle;
    rest_ = handle.rotation();
  }
  const engine::Vector3 a = target->position() - hintTransform->position();
  const engine::Vector3 b = target->position() - handle.position();
  const float ab = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  // The clamp keeps a rounded cosine slightly above 1 from turning acos into NaN, and a vanishing
  // length product counts as angle 0.
  const float angle = ab < 1e-15f ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / ab, -1.0f, 1.0f)));
  const engine::Vector3 axis = glm::cross(normalized(a), normalized(b));
  const float axisLength = glm::length(axis);
  // Parallel directions have no cross product to serve as an axis, so the turn is then identity.
  // With a along x and b along y, it is 90 degrees about +z.
  const engine::Quaternion turn = axisLength > 0.00001f ? glm::angleAxis(glm::radians(angle), axis / axisLength)
                                                        : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  handle.setRotation(turn * rest_);
  return handle.position();
}

void CustomIKController::Update() {
  if (!target || !ikHandle) return;
  const engine::Vector3 from = ikHandle->position();
  const engine::Vector3 goal = CalculateIKPosition();
  ikHandle->setPosition(from + (goal - from) * std::clamp(weight, 0.0f, 1.0f));
}

void CustomIKController::Register(engine::TypeBuilder<CustomIKController>& t) {
  t.field("target", &CustomIKController::target, "the goal the chain's end reaches for");
  t.field("ikHandle", &CustomIKController::ikHandle, "the end of the chain that is moved");
  t.field("hintTransform", &CustomIKController::hintTransform, "optional: where the middle joint bends towards");
  t.field("weight", &CustomIKController::weight, "blend of the handle's position towards the goal, 0..1");
}

ENGINE_COMPONENT(CustomIKController)
