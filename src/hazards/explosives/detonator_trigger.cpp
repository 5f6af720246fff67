#include "hazards/explosives/detonator_trigger.h"

void detonatorTrigger::Start() {
  animator = getComponent<engine::Animator>();
  bomb = getComponent<class bomb>();
}

void detonatorTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("pusher") || iscalled) return;
  detonate();
  iscalled = true;
}

void detonatorTrigger::detonate() {
  if (animator) animator->play("detonator");
}

void detonatorTrigger::detonaterCalled() { explode(); }

void detonatorTrigger::explode() {
  if (turnOffGameObject) turnOffGameObject->setActive(false);
  if (turnOnGameObject) turnOnGameObject->setActive(true);
  if (bomb) bomb->blast();
}

void detonatorTrigger::Register(engine::TypeBuilder<detonatorTrigger>& t) {
  t.field("iscalled", &detonatorTrigger::iscalled);
  t.field("animator", &detonatorTrigger::animator);
  t.field("turnOnGameObject", &detonatorTrigger::turnOnGameObject);
  t.field("turnOffGameObject", &detonatorTrigger::turnOffGameObject);
  t.field("bomb", &detonatorTrigger::bomb);
  t.method("detonate", &detonatorTrigger::detonate);
  t.method("detonaterCalled", &detonatorTrigger::detonaterCalled);
  t.method("explode", &detonatorTrigger::explode);
}

ENGINE_COMPONENT(detonatorTrigger)
