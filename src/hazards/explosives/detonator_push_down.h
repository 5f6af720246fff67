#pragma once
// detonatorPushDown: a plunger with no bomb of its own. Its "detonator" animation calls
// detonaterCalled, which swaps two objects, as often as the animation runs.
#include "platform/animation/animator.h"
#include "platform/engine.h"

class detonatorPushDown : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> turnOnGameObject;
  engine::Ref<engine::GameObject> turnOffGameObject;

  void Start() override;
  void detonate();
  void detonaterCalled();
  void explode();
  static void Register(engine::TypeBuilder<detonatorPushDown>& t);
};
