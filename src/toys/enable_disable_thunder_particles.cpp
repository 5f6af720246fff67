/*
 * Ends or restarts a particle effect after a delay. OnEnable starts CheckIfAlive, and when that
 * routine switches the object off and on, OnEnable runs again and begins the next wait.
 */
#include "toys/enable_disable_thunder_particles.h"

#include "character/camera_shake.h"
#include "flow/game_manager.h"
#include "platform/render/particle_system.h"

// Started by name, so the string must match the one given to t.routine below.
void EnableDisableThunderParticles::OnEnable() { startRoutine("CheckIfAlive"); }

engine::Routine EnableDisableThunderParticles::CheckIfAlive() {
  // Without a particle system on this very object the routine ends at once, and the object is
  // neither restarted nor destroyed.
  if (!gameObject().getComponent<engine::ParticleSystem>()) co_return;
  co_await engine::WaitForSeconds(delay);
  if (OnlyDeactivate) {
    // Switching off ends this routine; switching on starts the next round.
    gameObject().setActive(false);
    gameObject().setActive(true);
  } else {
    engine::destroy(gameObject());
  }
}

void EnableDisableThunderParticles::CameraShake() {
  if (!GameManager::CameraShake) return;
  GameManager::CameraShake->setEnabled(true);
  GameManager::CameraShake->StartShake();
}

void EnableDisableThunderParticles::Register(engine::TypeBuilder<EnableDisableThunderParticles>& t) {
  t.field("delay", &EnableDisableThunderParticles::delay, "wait before the effect ends, seconds");
  t.field("OnlyDeactivate", &EnableDisableThunderParticles::OnlyDeactivate,
          "restart the effect (off and on again) instead of removing its object");
  t.routine("CheckIfAlive", &EnableDisableThunderParticles::CheckIfAlive);
  t.method("CameraShake", &EnableDisableThunderParticles::CameraShake);
}

ENGINE_COMPONENT(EnableDisableThunderParticles)
