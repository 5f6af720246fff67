#pragma once
// CrocodileController: the crocodile below the doll's rope. When the rope snaps it leaps
// ("BiteHigh") on its mover towards the falling doll; 0.7 s later it is solid and falls back.
#include "platform/engine.h"

class MovetoTargetGeneric;

class CrocodileController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> crocodileParent;
  engine::Ref<class MovetoTargetGeneric> movetoTargetGeneric;
  engine::Ref<engine::GameObject> hand;

  static constexpr float kLeapTime = 0.7f;

  void OnJointBreak(float breakForce) override;
  engine::Routine Bite();
  static void Register(engine::TypeBuilder<CrocodileController>& t);

 private:
  bool fired_ = false;
};
