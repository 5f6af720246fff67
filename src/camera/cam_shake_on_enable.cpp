/*
 * Offers a method, callable by name, that enables the shared camera shake and starts it, or does
 * nothing when none is set.
 */
#include "camera/cam_shake_on_enable.h"

#include "character/camera_shake.h"
#include "flow/game_manager.h"

void CamShakeOnEnable::CameraShake() {
  if (!GameManager::CameraShake) return;
  GameManager::CameraShake->setEnabled(true);
  GameManager::CameraShake->StartShake();
}

void CamShakeOnEnable::Register(engine::TypeBuilder<CamShakeOnEnable>& t) {
  t.method("CameraShake", &CamShakeOnEnable::CameraShake);
}

ENGINE_COMPONENT(CamShakeOnEnable)
