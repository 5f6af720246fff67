/*
 * Polls the lever each frame and activates at most two water objects once it is turned far enough;
 * nothing here deactivates them.
 */
#include "toys/sewage_controller.h"

void SewageController::Update() {
  if (!pipeLever) return;
  // This is the quaternion's z, not an angle: for a turn about z alone it is the sine of half the
  // angle, so 0.7 means about 89 degrees.
  const float z = pipeLever->transform().localRotation().z;
  if (z < kOpen && z > -kOpen) return;
  isOnce = true;
  for (size_t i = 0; i < waterParticles.size() && i < 2; ++i) {
    if (waterParticles[i]) waterParticles[i]->setActive(true);
  }
}

void SewageController::Register(engine::TypeBuilder<SewageController>& t) {
  t.field("pipeLever", &SewageController::pipeLever, "the lever the player turns");
  t.field("waterParticles", &SewageController::waterParticles,
          "water effects; the first two are activated when the lever is turned");
  t.field("isOnce", &SewageController::isOnce, "one-shot guard");
}

ENGINE_COMPONENT(SewageController)
