#pragma once
// WindMillController: the windmill. When the doll's tether on its sail gives the mill's own clip
// plays (the sails turn).
#include "platform/engine.h"
#include "platform/tween/tween.h"

class WindMillController : public engine::Component {
 public:
  engine::Ref<engine::Tween> windMillFan;
  engine::Ref<engine::GameObject> hand;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<WindMillController>& t);
};
