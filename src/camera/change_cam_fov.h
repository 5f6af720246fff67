#pragma once
// ChangeCamFOV: picks the camera's vertical field of view from the screen height, mapping
// minHeight..maxHeight onto minFieldOfView..maxFieldOfView, and follows the screen when its
// height changes (a resized window, a turned phone).
#include "platform/engine.h"

class ChangeCamFOV : public engine::Component {
 public:
  float minHeight = 0.0f;
  float maxHeight = 0.0f;
  float minFieldOfView = 0.0f;
  float maxFieldOfView = 0.0f;
  float screenSize = 0.0f;
  float fieldOfView = 0.0f;

  void Awake() override;
  void Update() override;

  // toMin + (toMax - toMin) * (clamp(value) - fromMin) / (fromMax - fromMin). When the two
  // heights are equal the mapping is a step: toMin below them, toMax at or above.
  static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);

  static void Register(engine::TypeBuilder<ChangeCamFOV>& t);

 private:
  void apply();
};
