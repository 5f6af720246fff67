/*
 * Separates the plunger's movement from its result: detonate only starts the animation, and the
 * swap of objects waits until detonaterCalled is invoked. No flag is kept, so the sequence can be
 * repeated.
 */
#include "hazards/explosives/detonator_push_down.h"

void detonatorPushDown::Start() { animator = getComponentInParent<engine::Animator>(); }

void detonatorPushDown::detonate() {
  if (animator) animator->play("detonator");
}

void detonatorPushDown::detonaterCalled() { explode(); }

// Switches off before on, so if both references name the same object it ends up active. Either may
// be empty, and the other is still switched.
void detonatorPushDown::explode() {
  if (turnOffGameObject) turnOffGameObject->setActive(false);
  if (turnOnGameObject) turnOnGameObject->setActive(true);
}

void detonatorPushDown::Register(engine::TypeBuilder<detonatorPushDown>& t) {
  t.field("animator", &detonatorPushDown::animator, "the detonator's state machine, looked up at start");
  t.field("turnOnGameObject", &detonatorPushDown::turnOnGameObject, "objects activated when it detonates");
  t.field("turnOffGameObject", &detonatorPushDown::turnOffGameObject, "objects deactivated when it detonates");
  t.method("detonate", &detonatorPushDown::detonate);
  t.method("detonaterCalled", &detonatorPushDown::detonaterCalled);
  t.method("explode", &detonatorPushDown::explode);
}

ENGINE_COMPONENT(detonatorPushDown)
