#pragma once
// CannonController: the character landing in the cannon presses its button and fires a shell.
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

class CannonController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> shootExplosion;
  engine::Ref<engine::Tween> redBtnAni;
  engine::Ref<engine::Tween> toopAni;
  engine::Ref<engine::Transform> shootPoint;
  engine::Ref<engine::GameObject> bomb;
  float shootForce = 0.0f;
  engine::Vector3 direction{0.0f};
  bool isOnce = false;

  void OnTriggerEnter(engine::Collider& other) override;
  void Fired();
  static void Register(engine::TypeBuilder<CannonController>& t);
};
