#pragma once
// EnableDisableThunderParticles: replays a thunder effect every `delay` seconds by switching its
// object off and on again (or destroys it once, without OnlyDeactivate); its clip can also
// shake the camera.
#include "platform/engine.h"

class EnableDisableThunderParticles : public engine::Component {
 public:
  float delay = 0.0f;
  bool OnlyDeactivate = false;

  void OnEnable() override;
  engine::Routine CheckIfAlive();
  void CameraShake();
  static void Register(engine::TypeBuilder<EnableDisableThunderParticles>& t);
};
