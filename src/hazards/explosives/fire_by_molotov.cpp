#include "hazards/explosives/fire_by_molotov.h"

void fireByMolotov::Start() {
  meshRenderer = getComponent<engine::MeshRenderer>();
  bomb = getComponent<class bomb>();
}

void fireByMolotov::OnTriggerEnter(engine::Collider&) {
  if (isentered) return;
  isentered = true;
  for (const auto& g : turnOnObject) {
    if (g) g->setActive(true);
  }
  invoke("turnOfCans", kCansOff);
  if (meshRenderer) meshRenderer->setEnabled(false);
  invoke("bombBlast", kBlast);
}

void fireByMolotov::turnOfCans() {
  for (const auto& g : turnOffObject) {
    if (g) g->setActive(false);
  }
}

void fireByMolotov::bombBlast() {
  if (bomb) bomb->blast();
}

void fireByMolotov::Register(engine::TypeBuilder<fireByMolotov>& t) {
  t.field("turnOffObject", &fireByMolotov::turnOffObject);
  t.field("turnOnObject", &fireByMolotov::turnOnObject);
  t.field("meshRenderer", &fireByMolotov::meshRenderer);
  t.field("bomb", &fireByMolotov::bomb);
  t.field("isentered", &fireByMolotov::isentered);
  t.method("turnOfCans", &fireByMolotov::turnOfCans);
  t.method("bombBlast", &fireByMolotov::bombBlast);
}

ENGINE_COMPONENT(fireByMolotov)
