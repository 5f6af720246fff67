/*
 * Creates a laser at start and keeps references to the copy and its first two beams. Calling
 * SpawnLaser again adds another laser and moves the references to it.
 */
#include "toys/lazer_instan.h"

void lazerInstan::Start() { SpawnLaser(); }

void lazerInstan::SpawnLaser() {
  if (!laserPrefab || !spawnPoint) {
    engine::log::warning(gameObject().name() + ": a laser spawner without a laser or a spawn point");
    return;
  }
  const engine::Transform& at = spawnPoint->transform();
  // Parented to this object, so it does not follow spawnPoint after being placed.
  engine::GameObject& laser = engine::instantiate(*laserPrefab, at.position(), at.rotation(), &transform());
  Instance = &laser;
  const std::vector<engine::Laser*> beams = laser.getComponentsInChildren<engine::Laser>(true);
  // Either reference can be null: a laser with one beam leaves LaserScript2 unset.
  LaserScript = beams.empty() ? nullptr : beams[0];
  LaserScript2 = beams.size() > 1 ? beams[1] : nullptr;
}

void lazerInstan::Register(engine::TypeBuilder<lazerInstan>& t) {
  t.field("laserPrefab", &lazerInstan::laserPrefab, "template of the laser created at start");
  t.field("spawnPoint", &lazerInstan::spawnPoint, "where the laser is placed");
  t.method("SpawnLaser", &lazerInstan::SpawnLaser);
}

ENGINE_COMPONENT(lazerInstan)
