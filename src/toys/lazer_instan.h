#pragma once
// lazerInstan: places a laser, copied from its template at the spawn point, under this object.
#include "platform/engine.h"
#include "platform/render/laser.h"

class lazerInstan : public engine::Component {
 public:
  engine::Ref<engine::GameObject> laserPrefab;
  engine::Ref<engine::GameObject> spawnPoint;
  engine::Ref<engine::GameObject> Instance;
  engine::Ref<engine::Laser> LaserScript;
  engine::Ref<engine::Laser> LaserScript2;

  void Start() override;
  void SpawnLaser();
  static void Register(engine::TypeBuilder<lazerInstan>& t);
};
