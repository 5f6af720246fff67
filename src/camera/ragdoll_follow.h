#pragma once
// ragdollFollow: every frame, eases the camera towards its target along x only once the
// target is further away than the threshold.
#include "platform/engine.h"

class ragdollFollow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  float followSpeed = 5.0f;
  float xThreshold = 0.5f;

  void Start() override;
  void Update() override;
  static void Register(engine::TypeBuilder<ragdollFollow>& t);

 private:
  bool usable_ = true;
  bool warned_ = false;
};
