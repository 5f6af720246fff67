/*
 * Blows up on the first collision with an object tagged "ragdoll": it shows the effect object,
 * sweeps the surroundings from the bomb's own position and hides the mesh. A missing effect object
 * is logged but does not hold back the blast. The iscollided guard covers the collision path
 * alone; SpawnObject and blastBomb are also registered as methods and do not test it.
 */
#include "hazards/explosives/nuke_bomb.h"

#include "hazards/explosives/blast_sweep.h"
#include "platform/render/mesh_renderer.h"

void nukeBomb::OnCollisionEnter(const engine::Collision& collision) {
  // The null test comes first because the tag is read through that pointer. A collision with
  // another tag returns before the guard is set, so the bomb stays armed.
  if (!collision.gameObject || !collision.gameObject->compareTag("ragdoll") || iscollided) return;
  SpawnObject();
  blastBomb();
  iscollided = true;
  if (auto* mesh = getComponent<engine::MeshRenderer>()) mesh->setEnabled(false);
}

void nukeBomb::SpawnObject() {
  if (!objectPrefab) {
    engine::log::error("nukeBomb on '" + gameObject().name() + "': objectPrefab, the object to show, is not assigned");
    return;
  }
  objectPrefab->setActive(true);
}

void nukeBomb::blastBomb() {
  // A radius that fails this check skips only the sweep; on a collision the guard is still set and
  // the mesh still hidden.
  if (!hazards::radiusUsable(*this, "nukeBomb", "searchRadius", searchRadius)) return;
  hazards::blastSweep(transform().position(), searchRadius, closestDistance, forceMagnitude, isexploded);
}

void nukeBomb::Register(engine::TypeBuilder<nukeBomb>& t) {
  t.field("objectPrefab", &nukeBomb::objectPrefab, "effect shown when the bomb blows, inactive until then");
  t.field("iscollided", &nukeBomb::iscollided, "one-shot guard");
  t.field("isexploded", &nukeBomb::isexploded, "set after the sweep");
  t.field("searchRadius", &nukeBomb::searchRadius, "radius of the blast sweep's search, metres");
  t.field("closestDistance", &nukeBomb::closestDistance, "only parts nearer than this are broken, metres");
  t.field("forceMagnitude", &nukeBomb::forceMagnitude, "acceleration given to each broken part");
  t.method("SpawnObject", &nukeBomb::SpawnObject);
  t.method("blastBomb", &nukeBomb::blastBomb);
}

ENGINE_COMPONENT(nukeBomb)
