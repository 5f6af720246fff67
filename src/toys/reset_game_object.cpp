/*
 * Start settles the pose to return to, then launches an endless routine that waits kInterval and
 * calls ResetToInitialPosition.
 */
#include "toys/reset_game_object.h"

#include "toys/reset_pose.h"

void ResetGameObject::Start() {
  // describe prints x, y, z, w, while the quaternion constructor below takes w first, so a logged
  // rotation must be reordered before it is copied there.
  engine::log::info(gameObject().name() + " rotation " + toys::describe(transform().rotation()));
  rb = gameObject().getComponent<engine::Rigidbody>();
  // Both branches overwrite initialPosition and initialRotation, so values given to these fields
  // before Start are lost.
  if (useStartPose) {
    initialPosition = transform().position();
    initialRotation = transform().rotation();
  } else {
    initialPosition = engine::Vector3(-1.32f, 0.0f, -2.84f);
    initialRotation = engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  }
  startRoutine("ResetPeriodically");
}

engine::Routine ResetGameObject::ResetPeriodically() {
  for (;;) {
    // The wait comes first, so the prop is left alone for the first interval.
    co_await engine::WaitForSeconds(kInterval);
    ResetToInitialPosition();
  }
}

void ResetGameObject::ResetToInitialPosition() {
  // rb is null for a prop without a rigidbody; resetPose then only moves the transform.
  toys::resetPose(transform(), rb.get(), initialPosition, initialRotation);
}

void ResetGameObject::Register(engine::TypeBuilder<ResetGameObject>& t) {
  t.field("initialPosition", &ResetGameObject::initialPosition, "world position the object is reset to, metres");
  t.field("initialRotation", &ResetGameObject::initialRotation, "world rotation the object is reset to");
  t.field("useStartPose", &ResetGameObject::useStartPose, "reset to the pose at start instead of the fixed one");
  t.routine("ResetPeriodically", &ResetGameObject::ResetPeriodically);
  t.method("ResetToInitialPosition", &ResetGameObject::ResetToInitialPosition);
}

ENGINE_COMPONENT(ResetGameObject)
