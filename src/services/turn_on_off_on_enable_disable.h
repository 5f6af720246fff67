#pragma once
// TurnOnOffOnEnableDisable: switches another object on or off when this one is activated or
// deactivated, optionally after a delay in real milliseconds (such as a cover over an advert
// that is still loading).
#include "platform/engine.h"

class TurnOnOffOnEnableDisable : public engine::Component {
 public:
  engine::Ref<engine::GameObject> object_;
  bool useOnDisable = false;
  bool onDisableState = false;
  bool useOnEnable = false;
  bool onEnableState = false;
  bool useDelay = false;
  int delayTime = 0;  // milliseconds of real time

  void OnEnable() override;
  void OnDisable() override;
  engine::Routine SetAfterDelay(bool state);

  static void Register(engine::TypeBuilder<TurnOnOffOnEnableDisable>& t);

 private:
  void set(bool state);
};
