#pragma once
// CarBreakController: the car held by its hand brake. When the brake's joint gives the idling
// stops and the car rolls (carMove).
#include "platform/engine.h"
#include "platform/tween/tween.h"

class CarBreakController : public engine::Component {
 public:
  engine::Ref<engine::Tween> carIdle;
  engine::Ref<engine::Tween> carMove;
  engine::Ref<engine::GameObject> hand;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<CarBreakController>& t);
};
