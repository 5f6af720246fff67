#pragma once
// AnimationEventMethods: sound hooks that a prop's animation clips call at set points.
#include "platform/audio/audio_source.h"
#include "platform/engine.h"

class AnimationEventMethods : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::AudioSource> secondSource;

  void PlaySoundWithAnimationEvent();
  void PlaySecondSound();
  static void Register(engine::TypeBuilder<AnimationEventMethods>& t);
};
