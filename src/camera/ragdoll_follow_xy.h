#pragma once
// ragdollFollowXy: every frame, eases the camera towards its target along x and then y once the
// target is further away than the threshold.
#include "platform/engine.h"

class ragdollFollowXy : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  float followSpeed = 5.0f;
  float xThreshold = 0.5f;
  float yThreshold = 3.0f;

  void Start() override;
  void Update() override;
  static void Register(engine::TypeBuilder<ragdollFollowXy>& t);

 private:
  bool usable_ = true;
  bool warned_ = false;
};
