#pragma once
// initiateCar: the traffic. A car leaves the spawner at once and then every spawnInterval
// seconds for the whole level; each car is removed after a few intervals, so the road never
// fills up.
#include "platform/engine.h"

class initiateCar : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objectToInstantiate;
  float spawnInterval = 3.0f;
  float rotationAngle = 45.0f;

  // How long one car stays, and how many drive at once.
  static constexpr float kCarLifetime = 15.0f;
  static constexpr int kCarsAlive = 6;
  // The shortest interval honoured, so a zero interval does not spawn every frame.
  static constexpr float kMinInterval = 0.1f;

  void Start() override;
  engine::Routine SpawnObject();
  static void Register(engine::TypeBuilder<initiateCar>& t);
};
