#include "services/turn_on_off_on_enable_disable.h"

void TurnOnOffOnEnableDisable::OnEnable() {
  if (!useOnEnable) return;
  if (useDelay) {
    startRoutine(SetAfterDelay(onEnableState), "SetAfterDelay");
  } else {
    set(onEnableState);
  }
}

// A deactivated object runs no routines, so the switch on deactivation happens at once.
void TurnOnOffOnEnableDisable::OnDisable() {
  if (useOnDisable) set(onDisableState);
}

engine::Routine TurnOnOffOnEnableDisable::SetAfterDelay(bool state) {
  co_await engine::WaitForSecondsRealtime{delayTime / 1000.0};
  set(state);
}

void TurnOnOffOnEnableDisable::set(bool state) {
  if (object_) object_->setActive(state);
}

void TurnOnOffOnEnableDisable::Register(engine::TypeBuilder<TurnOnOffOnEnableDisable>& t) {
  t.field("object_", &TurnOnOffOnEnableDisable::object_);
  t.field("useOnDisable", &TurnOnOffOnEnableDisable::useOnDisable);
  t.field("onDisableState", &TurnOnOffOnEnableDisable::onDisableState);
  t.field("useOnEnable", &TurnOnOffOnEnableDisable::useOnEnable);
  t.field("onEnableState", &TurnOnOffOnEnableDisable::onEnableState);
  t.field("useDelay", &TurnOnOffOnEnableDisable::useDelay);
  t.field("delayTime", &TurnOnOffOnEnableDisable::delayTime);
}

ENGINE_COMPONENT(TurnOnOffOnEnableDisable)
