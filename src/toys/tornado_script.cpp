#include "toys/tornado_script.h"

#include "hazards/explosives/blast_sweep.h"
#include "platform/physics/physics.h"

void TornadoScript::Update() {
  if (tornadoRadius <= 0.0f) {
    if (!warned_) hazards::radiusUsable(*this, "TornadoScript", "tornadoRadius", tornadoRadius);
    warned_ = true;
    return;
  }
  // Asked every frame, often from inside the scenery: only colliders whose object holds a body
  // are tested against the sphere.
  const auto withBody = [](const engine::Collider& c) {
    return c.gameObject().getComponent<engine::Rigidbody>() != nullptr;
  };
  for (engine::Collider* c : engine::Physics::overlapSphere(transform().position(), tornadoRadius, withBody)) {
    auto* rb = c->gameObject().getComponent<engine::Rigidbody>();
    if (!rb) continue;
    ApplyRotationalForce(*rb);
    ApplyUpwardForce(*rb);
  }
  RotateTornado();
}

void TornadoScript::ApplyRotationalForce(engine::Rigidbody& rb) {
  rb.addTorque(engine::Vector3(0.0f, 1.0f, 0.0f) * tornadoRotationForce * engine::Time::deltaTime(),
               engine::ForceMode::Impulse);
}

void TornadoScript::ApplyUpwardForce(engine::Rigidbody& rb) {
  rb.addForce(engine::Vector3(0.0f, 1.0f, 0.0f) * tornadoUpwardForce * engine::Time::deltaTime(),
              engine::ForceMode::Impulse);
}

void TornadoScript::RotateTornado() {}

void TornadoScript::Register(engine::TypeBuilder<TornadoScript>& t) {
  t.field("tornadoRadius", &TornadoScript::tornadoRadius, "radius of the tornado's sphere, metres");
  t.field("tornadoRotationForce", &TornadoScript::tornadoRotationForce, "strength of the spin");
  t.field("tornadoUpwardForce", &TornadoScript::tornadoUpwardForce, "strength of the lift");
  t.method("RotateTornado", &TornadoScript::RotateTornado);
}

ENGINE_COMPONENT(TornadoScript)
