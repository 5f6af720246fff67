/*
 * Adds force to the rigidbody behind each collider that stays in the trigger; colliders without
 * one are skipped.
 */
#include "toys/fan_trigger.h"

#include "platform/physics/rigidbody.h"
#include "toys/body_part_tags.h"

void fan_trigger::OnTriggerStay(engine::Collider& other) {
  engine::Rigidbody* rb = other.attachedRigidbody();
  if (!rb) return;
  // Measured to the collider's own transform, not the rigidbody's; only its length affects the
  // push, whose direction is the fan's forward axis.
  distance = other.transform().position() - transform().position();
  rb->addForce(glm::normalize(transform().forward()) * toys::inverseSquare(forceStrength, glm::length(distance)));
}

void fan_trigger::Register(engine::TypeBuilder<fan_trigger>& t) {
  t.field("forceStrength", &fan_trigger::forceStrength, "push at distance 1; falls with the square of the distance");
  t.field("distance", &fan_trigger::distance, "the last offset from the fan to a body, metres");
}

ENGINE_COMPONENT(fan_trigger)
