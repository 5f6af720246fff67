#pragma once
// LawnMowerController: the lawn mower. When the doll's tether on it gives the mower drives off
// (the tween on its parent).
#include "platform/engine.h"

class LawnMowerController : public engine::Component {
 public:
  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<LawnMowerController>& t);
};
