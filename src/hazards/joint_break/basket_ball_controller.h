#pragma once
// BasketBallController: the basketball hoop. When the joint gives the hint goes; the level's
// own breakers do the rest.
#include "platform/engine.h"

class BasketBallController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hand;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<BasketBallController>& t);
};
