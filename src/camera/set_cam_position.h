#pragma once
// SetCamPosition: whenever the character enters its volume, stops the camera's follower.
#include "platform/engine.h"
#include "platform/physics/collider.h"

class SetCamPosition : public engine::Component {
 public:
  engine::Ref<engine::GameObject> originalCamPos;

  void OnTriggerEnter(engine::Collider& other) override;
  static void Register(engine::TypeBuilder<SetCamPosition>& t);
};
