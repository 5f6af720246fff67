/*
 * Places the object at random offsets around a stored rest point, one per physics step, until a
 * countdown runs out. StartShake arms the countdown; FixedUpdate spends it, restores the rest
 * point and disables the component. Another shake therefore needs the component enabled as well as
 * a call to StartShake.
 */
#include "character/camera_shake.h"

#include "flow/game_manager.h"

void cameraShake::Awake() { GameManager::CameraShake = this; }

void cameraShake::Start() {
  originalPosition = transform().localPosition();
  StartShake();
}

void cameraShake::StartShake() {
  // During a shake the local position contains a random offset, so the rest point is read only
  // when the countdown has run out.
  if (shakeTime <= 0.0f) originalPosition = transform().localPosition();
  shakeTime = shakeDuration;
}

void cameraShake::FixedUpdate() {
  if (shakeTime > 0.0f) {
    transform().setLocalPosition(originalPosition + engine::Random::insideUnitSphere() * shakeIntensity);
    shakeTime -= engine::Time::deltaTime();
    return;
  }
  shakeTime = 0.0f;
  transform().setLocalPosition(originalPosition);
  setEnabled(false);
}

void cameraShake::Register(engine::TypeBuilder<cameraShake>& t) {
  t.field("shakeDuration", &cameraShake::shakeDuration, "length of one shake, seconds");
  t.field("shakeIntensity", &cameraShake::shakeIntensity, "radius of the random offset, metres");
  t.field("runOnlyOne", &cameraShake::runOnlyOne, "not read; kept because scene data names it");
  t.method("StartShake", &cameraShake::StartShake);
}

ENGINE_COMPONENT(cameraShake)
