/*
 * Runs a short timed sequence from the first trigger entry, whatever it is that enters. The
 * turnOnObject entries come on and the mesh goes dark at once; two delayed calls then switch off
 * turnOffObject at 0.2 s and set off the bomb at 0.3 s. Start has to come first, since it looks up
 * the renderer and the bomb that the later steps use.
 */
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
  // invoke takes the method by name, the same string that Register gives it, so a rename has to
  // change both.
  invoke("turnOfCans", kCansOff);
  // Only the drawing stops here; the object stays active, with both delayed calls still to come.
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
  t.field("turnOffObject", &fireByMolotov::turnOffObject,
          "objects deactivated a moment after something enters the fire");
  t.field("turnOnObject", &fireByMolotov::turnOnObject, "objects activated when something enters the fire");
  t.field("meshRenderer", &fireByMolotov::meshRenderer, "its own mesh renderer, looked up at start");
  t.field("bomb", &fireByMolotov::bomb, "its own bomb, looked up at start");
  t.field("isentered", &fireByMolotov::isentered, "one-shot guard");
  t.method("turnOfCans", &fireByMolotov::turnOfCans);
  t.method("bombBlast", &fireByMolotov::bombBlast);
}

ENGINE_COMPONENT(fireByMolotov)
