/*
 * Contact with a "ragdoll" object leads to electricute, which lets blastSweep find, break and
 * throw the parts near the tower. A callback switches on an effect object that already exists in
 * the scene, so nothing is spawned and its position is left alone. The sweep's result goes into
 * isElectricuted, which turns later touches away.
 */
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
  // Called for each breakable part in the search radius, near or far, but the counter lets just
  // the first through. Nothing in this class switches the effect off again.
  const hazards::PartFound effect = [this](headCollisionBreak&) {
    if (particleEffLimit > 0) return;
    ++particleEffLimit;
    if (electricParticles) {
      electricParticles->setActive(true);
    } else {
      engine::log::warning("electricTower on '" + gameObject().name() + "' has no electricParticles to show");
    }
  };
  // Local on purpose: the sweep sets it on every run, whereas isElectricuted may become true only
  // when the count is above 0. A touch whose nearest part lies at 2 metres, with the default limit
  // of 1, can be followed by another try.
  bool done = false;
  isElectricuted = hazards::blastSweep(transform().position(), searchRadius, closestDistance, forceMagnitude, done,
                                       false, effect) > 0;
}

void electricTower::Register(engine::TypeBuilder<electricTower>& t) {
  t.field("isElectricuted", &electricTower::isElectricuted, "done flag: set after the first shock");
  t.field("closestDistance", &electricTower::closestDistance, "only parts nearer than this are broken, metres");
  t.field("searchRadius", &electricTower::searchRadius, "radius of the shock's search, metres");
  t.field("forceMagnitude", &electricTower::forceMagnitude, "acceleration given to each broken part");
  t.field("electricShook", &electricTower::electricShook, "not read; kept because scene data names it");
  t.field("particleEffLimit", &electricTower::particleEffLimit, "effects shown so far, counted up");
  t.field("electricParticles", &electricTower::electricParticles, "the tower's own electric effect");
  t.method("electricute", &electricTower::electricute);
}

ENGINE_COMPONENT(electricTower)
