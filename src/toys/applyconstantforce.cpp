/*
 * Writes the force at start and again every frame, so a change to the magnitude or direction takes
 * effect at the next update.
 */
#include "toys/applyconstantforce.h"

void applyconstantforce::Start() {
  constantForces = getComponent<engine::ConstantForce>();
  apply();
}

void applyconstantforce::Update() { apply(); }

void applyconstantforce::apply() {
  if (!constantForces) return;
  const float length = glm::length(forceDirection);
  // Only the direction counts, not its length: (0, 0, 4) with magnitude 1000 gives (0, 0, 1000). A
  // near-zero direction gives no force instead of dividing by zero.
  constantForces->force = length > 0.00001f ? forceDirection / length * forceMagnitude : engine::Vector3(0.0f);
}

void applyconstantforce::Register(engine::TypeBuilder<applyconstantforce>& t) {
  t.field("forceMagnitude", &applyconstantforce::forceMagnitude, "size of the constant force, newtons");
  t.field("forceDirection", &applyconstantforce::forceDirection, "direction of the force (normalised before use)");
  t.field("constantForces", &applyconstantforce::constantForces,
          "the constant force on the same object, found at start");
}

ENGINE_COMPONENT(applyconstantforce)
