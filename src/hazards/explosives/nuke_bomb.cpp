#include "hazards/explosives/nuke_bomb.h"

#include "hazards/explosives/blast_sweep.h"
#include "platform/render/mesh_renderer.h"

void nukeBomb::OnCollisionEnter(const engine::Collision& collision) {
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
  if (!hazards::radiusUsable(*this, "nukeBomb", "searchRadius", searchRadius)) return;
  hazards::blastSweep(transform().position(), searchRadius, closestDistance, forceMagnitude, isexploded);
}

void nukeBomb::Register(engine::TypeBuilder<nukeBomb>& t) {
  t.field("objectPrefab", &nukeBomb::objectPrefab);
  t.field("iscollided", &nukeBomb::iscollided);
  t.field("isexploded", &nukeBomb::isexploded);
  t.field("searchRadius", &nukeBomb::searchRadius);
  t.field("closestDistance", &nukeBomb::closestDistance);
  t.field("forceMagnitude", &nukeBomb::forceMagnitude);
  t.method("SpawnObject", &nukeBomb::SpawnObject);
  t.method("blastBomb", &nukeBomb::blastBomb);
}

ENGINE_COMPONENT(nukeBomb)
