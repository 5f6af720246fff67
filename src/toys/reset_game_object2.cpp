/*
 * Two movements share one transform: Update slides the object every frame, and the routine begun
 * in Start puts it back at the saved pose after each kInterval. The slide does not pause for the
 * reset, so a new run begins at once. At the default 5 m/s a run covers about 50 m.
 */
#include "toys/reset_game_object2.h"

#include "toys/reset_pose.h"

void resetGameObject2::Start() {
  rb = gameObject().getComponent<engine::Rigidbody>();
  engine::log::info(gameObject().name() + " position " + toys::describe(transform().position()));
  engine::log::info(gameObject().name() + " rotation " + toys::describe(transform().rotation()));
  if (useStartPose) {
    initialPosition = transform().position();
    initialRotation = transform().rotation();
  } else {
    initialPosition = engine::Vector3(-22.1f, 0.25f, 61.7f);
    // w comes first. As q and -q are the same rotation, this is a turn of about 160 degrees about
    // y.
    initialRotation = engine::Quaternion(-0.17279f, 0.0f, -0.98496f, 0.0f);
  }
  // Started last, once the pose it returns to has been set.
  startRoutine("ResetPeriodically");
}

void resetGameObject2::Update() { MoveObject(); }

engine::Routine resetGameObject2::ResetPeriodically() {
  for (;;) {
    co_await engine::WaitForSeconds(kInterval);
    ResetToInitialPosition();
  }
}

void resetGameObject2::ResetToInitialPosition() {
  // Only the pose is restored; moveDirection and moveSpeed stay as they are.
  toys::resetPose(transform(), rb.get(), initialPosition, initialRotation);
}

void resetGameObject2::MoveObject() {
  const float length = glm::length(moveDirection);
  // Dividing by the length keeps the speed independent of it: (0, 0, 2) moves as fast as (0, 0,
  // 1). A vector near zero gives no movement instead of a division by zero.
  const engine::Vector3 u = length > 0.00001f ? moveDirection / length : engine::Vector3(0.0f);
  transform().translate(u * moveSpeed * engine::Time::deltaTime());
}

void resetGameObject2::Register(engine::TypeBuilder<resetGameObject2>& t) {
  t.field("initialPosition", &resetGameObject2::initialPosition, "position the object is reset to, metres");
  t.field("initialRotation", &resetGameObject2::initialRotation, "rotation the object is reset to");
  t.field("moveDirection", &resetGameObject2::moveDirection, "the forward axis the object moves along");
  t.field("moveSpeed", &resetGameObject2::moveSpeed, "speed along it, metres per second");
  t.field("useStartPose", &resetGameObject2::useStartPose, "reset to the pose at start instead of the fixed one");
  t.routine("ResetPeriodically", &resetGameObject2::ResetPeriodically);
  t.method("ResetToInitialPosition", &resetGameObject2::ResetToInitialPosition);
  t.method("MoveObject", &resetGameObject2::MoveObject);
}

ENGINE_COMPONENT(resetGameObject2)
