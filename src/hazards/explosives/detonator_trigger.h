#pragma once
// detonatorTrigger: the bomb with a plunger. An object tagged "pusher" entering it plays the
// "detonator" animation, whose callback swaps two objects and blasts every part in range.
#include "hazards/explosives/contact_bomb.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"

class detonatorTrigger : public engine::Component {
 public:
  bool iscalled = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> turnOnGameObject;
  engine::Ref<engine::GameObject> turnOffGameObject;
  engine::Ref<class bomb> bomb;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void detonate();
  void detonaterCalled();
  void explode();
  static void Register(engine::TypeBuilder<detonatorTrigger>& t);
};
