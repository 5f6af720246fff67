#pragma once
// electricTower: the pylon. Like the socket, with the tower's own electric effect switched on
// at the first part found; it stays live until it has broken a part.
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

class electricTower : public engine::Component {
 public:
  bool isElectricuted = false;
  float closestDistance = 1.0f;
  float searchRadius = 50.0f;
  float forceMagnitude = 1.0f;
  bool electricShook = false;
  int particleEffLimit = 0;
  engine::Ref<engine::GameObject> electricParticles;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void electricute();
  static void Register(engine::TypeBuilder<electricTower>& t);
};
