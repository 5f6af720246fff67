#pragma once
// BullController: the bull. A second after the doll's tether snaps it charges: its tween runs it
// along and its state machine plays "Run"; a clip's BullIdle puts it back to "Idle".
#include "platform/engine.h"
#include "platform/tween/tween.h"

class BullController : public engine::Component {
 public:
  engine::Ref<engine::Tween> bull;

  static constexpr float kChargeWait = 1.0f;

  void OnJointBreak(float breakForce) override;
  engine::Routine Charge();
  void BullIdle();
  static void Register(engine::TypeBuilder<BullController>& t);

 private:
  bool fired_ = false;
};
