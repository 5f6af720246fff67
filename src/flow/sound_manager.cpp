#include "flow/sound_manager.h"

void SoundManager::PlayRagdollBreakSound() {
  if (breakRagdoll && !ragdollBreakSound.empty()) breakRagdoll->playOneShot(ragdollBreakSound);
}

void SoundManager::PickRagdollSound() {
  if (isOnce) return;
  isOnce = true;
  if (pickRagdoll) pickRagdoll->play();
}

void SoundManager::Register(engine::TypeBuilder<SoundManager>& t) {
  t.field("breakRagdoll", &SoundManager::breakRagdoll);
  t.field("pickRagdoll", &SoundManager::pickRagdoll);
  t.field("gamePlayAudioSource", &SoundManager::gamePlayAudioSource);
  t.field("bonusLevelBGSound", &SoundManager::bonusLevelBGSound);
  t.field("ragdollBreakSound", &SoundManager::ragdollBreakSound);
  t.method("PlayRagdollBreakSound", &SoundManager::PlayRagdollBreakSound);
  t.method("PickRagdollSound", &SoundManager::PickRagdollSound);
}

ENGINE_COMPONENT(SoundManager)
