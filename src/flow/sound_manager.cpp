/*
 * Makes itself reachable through a shared instance, loads the break clip early and plays two
 * sounds on request. Playback names the clip by its string; breakClip_ is never played directly.
 */
#include "flow/sound_manager.h"

#include "platform/audio/audio_clip.h"

void SoundManager::Awake() {
  // Assigned without a check, so the component that wakes last is the one others reach.
  instance = this;
  if (ragdollBreakSound.empty()) return;
  // A clip that cannot be read must not stop the scene from starting; breakClip_ just stays empty.
  try {
    breakClip_ = engine::AudioClip::load(ragdollBreakSound);
  } catch (const engine::DataError&) {
    // Said where the sound is played.
  }
}

void SoundManager::PlayRagdollBreakSound() {
  if (breakRagdoll && !ragdollBreakSound.empty()) breakRagdoll->playOneShot(ragdollBreakSound);
}

// Repeated calls during one grab return early. The flag is set before the source is checked, so a
// missing source uses up the grab as well.
void SoundManager::PickRagdollSound() {
  if (isOnce) return;
  isOnce = true;
  if (pickRagdoll) pickRagdoll->play();
}

void SoundManager::Register(engine::TypeBuilder<SoundManager>& t) {
  t.field("breakRagdoll", &SoundManager::breakRagdoll, "source on which the break sound is played");
  t.field("pickRagdoll", &SoundManager::pickRagdoll, "pick sound, played when the player grabs the character");
  t.field("gamePlayAudioSource", &SoundManager::gamePlayAudioSource, "gameplay music; paused during a bonus offer");
  t.field("bonusLevelBGSound", &SoundManager::bonusLevelBGSound, "bonus-level music");
  t.field("ragdollBreakSound", &SoundManager::ragdollBreakSound, "clip of the break sound");
  t.method("PlayRagdollBreakSound", &SoundManager::PlayRagdollBreakSound);
  t.method("PickRagdollSound", &SoundManager::PickRagdollSound);
}

ENGINE_COMPONENT(SoundManager)
