/*
 * Activates the spark object on the first trigger entry by a collider tagged "breaker"; isOnce
 * then turns later entries away, even if no spark object was assigned.
 */
#include "hazards/explosives/dynamite_controller.h"

void DynamiteController::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("breaker") || isOnce) return;
  isOnce = true;
  if (sparkParticles) sparkParticles->setActive(true);
}

void DynamiteController::Register(engine::TypeBuilder<DynamiteController>& t) {
  t.field("isOnce", &DynamiteController::isOnce, "one-shot guard");
  t.field("sparkParticles", &DynamiteController::sparkParticles,
          "the fuse's sparks, activated when the character arrives");
}

ENGINE_COMPONENT(DynamiteController)
