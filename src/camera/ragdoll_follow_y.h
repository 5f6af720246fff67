#pragma once
// RagdollFollowY: every frame, eases the camera towards its target along y only once the
// target is further away than the threshold.
#include "platform/engine.h"

class RagdollFollowY : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  float followSpeed = 2.0f;
  float yThreshold = 0.01f;

  void Start() override;
  void Update() override;
  static void Register(engine::TypeBuilder<RagdollFollowY>& t);

 private:
  bool usable_ = true;
  bool warned_ = false;
};
