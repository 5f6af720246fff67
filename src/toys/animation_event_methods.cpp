/*
 * Plays one of two audio sources when the matching method is called. A source that is unset or
 * disabled is skipped, so a prop with a single sound can still receive both calls.
 */
#include "toys/animation_event_methods.h"

void AnimationEventMethods::PlaySoundWithAnimationEvent() {
  if (audioSource && audioSource->enabled()) audioSource->play();
}

void AnimationEventMethods::PlaySecondSound() {
  if (secondSource && secondSource->enabled()) secondSource->play();
}

void AnimationEventMethods::Register(engine::TypeBuilder<AnimationEventMethods>& t) {
  t.field("audioSource", &AnimationEventMethods::audioSource,
          "the source played by the first sound call of the animation");
  t.field("secondSource", &AnimationEventMethods::secondSource,
          "the source played by the second sound call of the animation");
  // These strings are the names the methods are called by, so they must stay in step with the
  // callers.
  t.method("PlaySoundWithAnimationEvent", &AnimationEventMethods::PlaySoundWithAnimationEvent);
  t.method("PlaySecondSound", &AnimationEventMethods::PlaySecondSound);
}

ENGINE_COMPONENT(AnimationEventMethods)
