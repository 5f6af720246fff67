#pragma once
// cameraFollow: eases the camera towards its target on every physics step (or after the frame
// updates in firework levels), with an optional height limit that never lets the camera sink
// and optional x limits.
#include "platform/engine.h"

class cameraFollow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  float followSpeed = 5.0f;
  float plusY = 0.0f;
  float clampHeight = 0.0f;
  float clampXPos = 0.0f;
  float clampXneg = 0.0f;
  bool isFireWorkLevel = false;

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  // One easing step of `step` seconds towards the target.
  void follow(float step);

  static void Register(engine::TypeBuilder<cameraFollow>& t);

 private:
  bool usable_ = true;
};
