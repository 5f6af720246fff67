#include "toys/speed_based_sound_effect.h"

#include <algorithm>

#include "platform/physics/rigidbody.h"

void SpeedBasedSoundEffect::Start() { previousPosition = transform().position(); }

void SpeedBasedSoundEffect::Update() {
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 position = transform().position();
  // A paused game has no speed: the sound stops rather than dividing by a zero frame. A body the
  // physics moves has its own speed: its pose changes only on frames with a physics step, which
  // would stop the sound on every frame between them.
  float speed = 0.0f;
  const auto* body = getComponent<engine::Rigidbody>();
  if (dt > 0.0f) {
    speed =
        body && !body->isKinematic() ? glm::length(body->velocity()) : glm::length(position - previousPosition) / dt;
  }
  previousPosition = position;
  if (!audioSource) return;
  if (speed > minSpeedThreshold) {
    if (!audioSource->isPlaying() && audioSource->enabled()) audioSource->play();
    audioSource->pitch = std::clamp(speed * speedToPitchMultiplier + 1.0f, 1.0f, std::max(1.0f, maxPitch));
  } else if (audioSource->isPlaying()) {
    audioSource->stop();
  }
}

void SpeedBasedSoundEffect::Register(engine::TypeBuilder<SpeedBasedSoundEffect>& t) {
  t.field("audioSource", &SpeedBasedSoundEffect::audioSource, "the sound whose pitch follows the speed");
  t.field("speedToPitchMultiplier", &SpeedBasedSoundEffect::speedToPitchMultiplier,
          "pitch added per metre per second of speed");
  t.field("maxPitch", &SpeedBasedSoundEffect::maxPitch, "highest pitch");
  t.field("minSpeedThreshold", &SpeedBasedSoundEffect::minSpeedThreshold,
          "speed below which the sound stops, metres per second");
}

ENGINE_COMPONENT(SpeedBasedSoundEffect)
