/*
 * Sets the active state of object_ when this component is enabled or disabled, each side with its
 * own switch and target state. Both paths end in set; only the enable path can wait first.
 */
#include "services/turn_on_off_on_enable_disable.h"

void TurnOnOffOnEnableDisable::OnEnable() {
  if (!useOnEnable) return;
  if (useDelay) {
    // The state is passed by value, so changing onEnableState during the wait does not alter this
    // switch.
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
  // Dividing by 1000.0 keeps the fraction: 250 gives 0.25 seconds, where integer division would
  // give 0.
  co_await engine::WaitForSecondsRealtime{delayTime / 1000.0};
  set(state);
}

void TurnOnOffOnEnableDisable::set(bool state) {
  // Tested here, after the delay, because the object may have gone during the wait.
  if (object_) object_->setActive(state);
}

void TurnOnOffOnEnableDisable::Register(engine::TypeBuilder<TurnOnOffOnEnableDisable>& t) {
  t.field("object_", &TurnOnOffOnEnableDisable::object_, "the object switched on or off");
  t.field("useOnDisable", &TurnOnOffOnEnableDisable::useOnDisable, "switch the object when this component is disabled");
  t.field("onDisableState", &TurnOnOffOnEnableDisable::onDisableState,
          "the object's state on disable: true on, false off");
  t.field("useOnEnable", &TurnOnOffOnEnableDisable::useOnEnable, "switch the object when this component is enabled");
  t.field("onEnableState", &TurnOnOffOnEnableDisable::onEnableState,
          "the object's state on enable: true on, false off");
  t.field("useDelay", &TurnOnOffOnEnableDisable::useDelay, "wait delayTime before switching on enable");
  t.field("delayTime", &TurnOnOffOnEnableDisable::delayTime, "the wait, milliseconds of real time");
}

ENGINE_COMPONENT(TurnOnOffOnEnableDisable)
