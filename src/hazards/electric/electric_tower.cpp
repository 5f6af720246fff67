#include "hazards/electric/electric_tower.h"

#include "hazards/explosives/blast_sweep.h"

void electricTower::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("ragdoll")) electricute();
}

void electricTower::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("ragdoll")) electricute();
}

void electricTower::electricute() {
  if (isElectricuted || !hazards::radiusUsable(*this, "electricTower", "searchRadius", searchRadius)) return;
  const hazards::PartFound effect = [this](headCollisionBreak&) {
    if (particleEffLimit > 0) return;
    ++particleEffLimit;
    if (electricParticles) {
      electricParticles->setActive(true);
    } else {
      engine::log::warning("electricTower on '" + gameObject().name() + "' has no electricParticles to show");
    }
  };
  bool done = false;
  isElectricuted = hazards::blastSweep(transform().position(), searchRadius, closestDistance, forceMagnitude, done,
                                       false, effect) > 0;
}

void electricTower::Register(engine::TypeBuilder<electricTower>& t) {
  t.field("isElectricuted", &electricTower::isElectricuted);
  t.field("closestDistance", &electricTower::closestDistance);
  t.field("searchRadius", &electricTower::searchRadius);
  t.field("forceMagnitude", &electricTower::forceMagnitude);
  t.field("electricShook", &electricTower::electricShook);
  t.field("particleEffLimit", &electricTower::particleEffLimit);
  t.field("electricParticles", &electricTower::electricParticles);
  t.method("electricute", &electricTower::electricute);
}

ENGINE_COMPONENT(electricTower)
