/*
 * Chains a push to a blast: the trigger starts the animation, and detonaterCalled later runs
 * explode, which swaps the objects and fires the bomb on this same object.
 */
#include "hazards/explosives/detonator_trigger.h"

void detonatorTrigger::Start() {
  animator = getComponent<engine::Animator>();
  bomb = getComponent<class bomb>();
}

void detonatorTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("pusher") || iscalled) return;
  detonate();
  // Guards the trigger only; a direct call to detonate plays the animation again.
  iscalled = true;
}

void detonatorTrigger::detonate() {
  if (animator) animator->play("detonator");
}

void detonatorTrigger::detonaterCalled() { explode(); }

void detonatorTrigger::explode() {
  if (turnOffGameObject) turnOffGameObject->setActive(false);
  if (turnOnGameObject) turnOnGameObject->setActive(true);
  // blast neither shows the bomb's effect nor hides the bomb, so the swap above is the visible
  // change. A repeated callback swaps again, but after a completed sweep the bomb's isexploded
  // skips the search.
  if (bomb) bomb->blast();
}

void detonatorTrigger::Register(engine::TypeBuilder<detonatorTrigger>& t) {
  t.field("iscalled", &detonatorTrigger::iscalled, "one-shot guard");
  t.field("animator", &detonatorTrigger::animator, "the state machine on its own object, looked up at start");
  t.field("turnOnGameObject", &detonatorTrigger::turnOnGameObject, "objects activated when it detonates");
  t.field("turnOffGameObject", &detonatorTrigger::turnOffGameObject, "objects deactivated when it detonates");
  t.field("bomb", &detonatorTrigger::bomb, "the bomb on its own object, looked up at start");
  t.method("detonate", &detonatorTrigger::detonate);
  t.method("detonaterCalled", &detonatorTrigger::detonaterCalled);
  t.method("explode", &detonatorTrigger::explode);
}

ENGINE_COMPONENT(detonatorTrigger)
