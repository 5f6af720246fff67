#pragma once
// SoundManager: the game-wide audio sources, and the break and pick sounds on request.
#include <memory>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"

class SoundManager : public engine::Component {
 public:
  static inline engine::Ref<SoundManager> instance;

  engine::Ref<engine::AudioSource> breakRagdoll;
  engine::Ref<engine::AudioSource> pickRagdoll;
  engine::Ref<engine::AudioSource> gamePlayAudioSource;
  engine::Ref<engine::AudioSource> bonusLevelBGSound;
  // Clip name (or path) of the break sound.
  std::string ragdollBreakSound;
  // The pick sound plays once per grab; the drag controller clears this on release.
  bool isOnce = false;

  // Also reads the break sound, which every win plays, so that the first win does not read
  // and decode its file in the middle of the break.
  void Awake() override;

  // Layers the break sound over whatever the source is playing.
  void PlayRagdollBreakSound();
  void PickRagdollSound();

  static void Register(engine::TypeBuilder<SoundManager>& t);

 private:
  // Held, so that it stays loaded while the level lasts (clips nothing holds are let go).
  std::shared_ptr<const engine::AudioClip> breakClip_;
};
