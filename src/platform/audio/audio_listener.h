#pragma once
// AudioListener: the ears of the scene, usually on the main camera. Sounds placed in the world
// are heard from the most recently enabled listener. The listener volume is global: it scales
// everything the game plays, and 0 is silence.
#include "platform/core/registry.h"

namespace engine {

class AudioListener : public Component {
 public:
  static void setVolume(float volume);  // clamped to 0..1
  static float volume();
  static const AudioListener* active();

  ~AudioListener() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Register(TypeBuilder<AudioListener>&) {}
};

}  // namespace engine
