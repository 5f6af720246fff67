#pragma once
// SpeedBasedSoundEffect: a sound that plays while its object moves faster than a threshold,
// its pitch rising with the speed up to maxPitch. A body the physics moves goes by its velocity.
#include "platform/audio/audio_source.h"
#include "platform/engine.h"

class SpeedBasedSoundEffect : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  float speedToPitchMultiplier = 0.1f;
  float maxPitch = 2.0f;
  float minSpeedThreshold = 0.1f;
  engine::Vector3 previousPosition{0.0f};

  void Start() override;
  void Update() override;
  static void Register(engine::TypeBuilder<SpeedBasedSoundEffect>& t);
};
