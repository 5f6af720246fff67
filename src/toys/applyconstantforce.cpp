#include "toys/applyconstantforce.h"

void applyconstantforce::Start() {
  constantForces = getComponent<engine::ConstantForce>();
  apply();
}

void applyconstantforce::Update() { apply(); }

void applyconstantforce::apply() {
  if (!constantForces) return;
  const float length = glm::length(forceDirection);
  constantForces->force = length > 0.00001f ? forceDirection / length * forceMagnitude : engine::Vector3(0.0f);
}

void applyconstantforce::Register(engine::TypeBuilder<applyconstantforce>& t) {
  t.field("forceMagnitude", &applyconstantforce::forceMagnitude);
  t.field("forceDirection", &applyconstantforce::forceDirection);
  t.field("constantForces", &applyconstantforce::constantForces);
}

ENGINE_COMPONENT(applyconstantforce)
