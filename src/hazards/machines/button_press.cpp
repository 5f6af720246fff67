/*
 * Sinks a button once when an object tagged "ragdoll" hits it, and starts the linked events in the
 * same call, without waiting for the button to arrive. The collision fixes the target position
 * first, because the routine it then starts reads desiredPosition on each step. moveButton and
 * callEvents offer the two halves separately.
 */
#include "hazards/machines/button_press.h"

void buttonPress::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("ragdoll") || isButtonAlreadyPressed) return;
  // The offsets are subtracted, so positive values move down and back: from y = 1.0 the default
  // 0.2 gives a target of y = 0.8.
  desiredPosition = transform().position() - engine::Vector3(desiredXvalue, desiredYvalue, desiredZvalue);
  engine::log::info("entered");
  startRoutine(LerpToTargetPosition(), "LerpToTargetPosition");
  callEvents();
  isButtonAlreadyPressed = true;
}

// Travels to desiredPosition as it stands: neither the one-shot guard nor the offsets are applied
// here.
void buttonPress::moveButton() { startRoutine(LerpToTargetPosition(), "LerpToTargetPosition"); }

void buttonPress::callEvents() {
  if (buttonEvents) buttonEvents->startevents();
}

engine::Routine buttonPress::LerpToTargetPosition() {
  const engine::Vector3 start = transform().position();
  // A button that cannot move at a positive speed lands at once rather than never.
  for (float e = 0.0f; e < 1.0f && moveSpeed > 0.0f; e += engine::Time::deltaTime() * moveSpeed) {
    transform().setPosition(start + (desiredPosition - start) * glm::clamp(e, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
  // The loop ends once e reaches 1, so its last step falls short of the target; this puts the
  // button exactly on it.
  transform().setPosition(desiredPosition);
}

void buttonPress::Register(engine::TypeBuilder<buttonPress>& t) {
  using C = buttonPress;
  t.field("isButtonAlreadyPressed", &C::isButtonAlreadyPressed, "one-shot guard");
  t.field("moveSpeed", &C::moveSpeed, "pace of the button's travel: 1 takes one second, 2 half a second");
  t.field("desiredPosition", &C::desiredPosition,
          "where the button travels to: its start minus the three offsets below, metres");
  t.field("desiredYvalue", &C::desiredYvalue, "how far the pressed button travels down y, metres");
  t.field("desiredXvalue", &C::desiredXvalue, "how far the pressed button travels back along x, metres");
  t.field("desiredZvalue", &C::desiredZvalue, "how far the pressed button travels back along z, metres");
  t.field("buttonEvents", &C::buttonEvents, "the events started when the button is pressed");
  t.method("moveButton", &C::moveButton);
  t.method("callEvents", &C::callEvents);
  t.routine("LerpToTargetPosition", &C::LerpToTargetPosition);
}

ENGINE_COMPONENT(buttonPress)
