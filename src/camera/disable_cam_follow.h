#pragma once
// DisableCamFollow: the first time the character hits it, stops the camera following.
#include "camera/camera_follow.h"
#include "platform/engine.h"
#include "platform/render/smooth_follow.h"

class DisableCamFollow : public engine::Component {
 public:
  engine::Ref<class cameraFollow> camFollow;
  engine::Ref<engine::SmoothFollow> smoothFollow;
  bool isOnce = false;

  void OnCollisionEnter(const engine::Collision& collision) override;
  static void Register(engine::TypeBuilder<DisableCamFollow>& t);
};
