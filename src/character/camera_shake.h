#pragma once
// cameraShake: jitters the camera (or its holder) around its rest position for a short time,
// then puts it back exactly and switches itself off until a caller enables it again.
#include "platform/engine.h"

class cameraShake : public engine::Component {
 public:
  float shakeDuration = 0.5f;
  float shakeIntensity = 0.1f;
  engine::Vector3 originalPosition{0.0f};
  float shakeTime = 0.0f;
  bool runOnlyOne = true;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // Restarting a running shake keeps its rest position, so the camera never drifts.
  void StartShake();

  static void Register(engine::TypeBuilder<cameraShake>& t);
};
