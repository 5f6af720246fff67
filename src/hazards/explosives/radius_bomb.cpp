/*
 * Explodes on the first collision with anything: it spawns a timed copy of the effect, kills what
 * is killable around it and destroys its own object. A missing effect or an unusable radius skips
 * that step alone, and the bomb is removed either way.
 */
#include "hazards/explosives/radius_bomb.h"

#include "hazards/explosives/blast_sweep.h"
#include "hazards/explosives/i_killable.h"

void Bomb::OnCollisionEnter(const engine::Collision&) {
  if (isOnce) return;
  isOnce = true;
  Explode();
}

void Bomb::Explode() {
  const engine::Vector3 centre = transform().position();
  if (explosionEffect) {
    engine::spawn(*explosionEffect, centre, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), kEffectLifetime, 8)
        .setActive(true);
    explosionEffect->setActive(true);
  } else {
    engine::log::warning("Bomb on '" + gameObject().name() + "' has no explosionEffect; it blows unseen");
  }
  if (hazards::radiusUsable(*this, "Bomb", "explosionRadius", explosionRadius)) {
    // The loop goes by collider, not by object: an object with two colliders in the result has
    // Kill called twice on each of its killable components.
    for (engine::Collider* c : engine::Physics::overlapSphere(centre, explosionRadius)) {
      for (const auto& comp : c->gameObject().components()) {
        // IKillable stands apart from the component class, so the interface is found by a run-time
        // cast, which gives null for components that do not implement it.
        if (auto* k = dynamic_cast<IKillable*>(comp.get())) k->Kill();
      }
    }
  }
  // Removal comes last, as the steps above still read this object's name and fields.
  engine::destroy(gameObject());
}

void Bomb::Register(engine::TypeBuilder<Bomb>& t) {
  t.field("explosionRadius", &Bomb::explosionRadius, "radius within which the blast reaches, metres");
  t.field("explosionEffect", &Bomb::explosionEffect, "template of the explosion effect");
  t.field("isOnce", &Bomb::isOnce, "one-shot guard");
  t.method("Explode", &Bomb::Explode);
}

ENGINE_COMPONENT(Bomb)
