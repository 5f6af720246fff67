#pragma once
// ThiefController: the thief lowered on a rope into a vault. Half a second after the rope snaps
// the lasers come on.
#include "platform/engine.h"

class ThiefController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lasers;

  static constexpr float kLaserWait = 0.5f;

  void OnJointBreak(float breakForce) override;
  engine::Routine LasersOn();
  static void Register(engine::TypeBuilder<ThiefController>& t);

 private:
  bool fired_ = false;
};
