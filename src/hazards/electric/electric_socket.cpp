/*
 * A touch by a "ragdoll" object, as collision or trigger, runs electricute, which sweeps the area
 * around the socket through blastSweep. The sweep hands each breakable part to a callback that
 * shows one spark, then breaks the parts nearer than closestDistance. The number it returns
 * decides whether the socket is spent or waits for another touch.
 */
#include "hazards/electric/electric_socket.h"

#include "hazards/explosives/blast_sweep.h"
#include "platform/render/particle_system.h"

void electricSocket::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("ragdoll")) electricute();
}

void electricSocket::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("ragdoll")) electricute();
}

void electricSocket::electricute() {
  if (isElectricuted || !hazards::radiusUsable(*this, "electricSocket", "searchRadius", searchRadius)) return;
  // The callback runs before the distance test, so a part too far away to break can still draw the
  // spark. The counter outlives the call, which keeps later touches from showing a second one.
  const hazards::PartFound effect = [this](headCollisionBreak& h) {
    if (particleEffLimit > 0) return;
    // Counted before the prefab test, so a missing prefab is warned about once and not for each
    // part found.
    ++particleEffLimit;
    if (!particlePrefab) {
      engine::log::warning("electricSocket on '" + gameObject().name() + "' has no particlePrefab to show its spark");
      return;
    }
    engine::GameObject& spark = engine::spawn(*particlePrefab, h.transform().position(),
                                              engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), kSparkLifetime, 4);
    spark.setActive(true);
    if (auto* ps = spark.getComponentInChildren<engine::ParticleSystem>()) ps->play();
  };
  // A fresh local flag, because blastSweep sets it even when nothing broke; a stored one would
  // block the next touch. With the default limit of 1, a part at 3 metres gives 0 and the socket
  // stays live, while one at 0.6 gives 1 and spends it.
  bool done = false;
  isElectricuted = hazards::blastSweep(transform().position(), searchRadius, closestDistance, forceMagnitude, done,
                                       false, effect) > 0;
}

void electricSocket::Register(engine::TypeBuilder<electricSocket>& t) {
  t.field("isElectricuted", &electricSocket::isElectricuted, "done flag: set after the first shock");
  t.field("closestDistance", &electricSocket::closestDistance, "only parts nearer than this are broken, metres");
  t.field("searchRadius", &electricSocket::searchRadius, "radius of the shock's search, metres");
  t.field("forceMagnitude", &electricSocket::forceMagnitude, "acceleration given to each broken part");
  t.field("electricShook", &electricSocket::electricShook, "not read; kept because scene data names it");
  t.field("particleEffLimit", &electricSocket::particleEffLimit, "effects shown so far, counted up");
  t.field("particlePrefab", &electricSocket::particlePrefab, "template of the particle effect shown at the shock");
  t.method("electricute", &electricSocket::electricute);
}

ENGINE_COMPONENT(electricSocket)
