#pragma once
// nukeBomb: the nuclear bomb. The character's touch shows its effect object, blasts every part
// within 100 m and hides the bomb's mesh (its object and collider stay).
#include "platform/engine.h"
#include "platform/physics/physics.h"

class nukeBomb : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objectPrefab;
  bool iscollided = false;
  bool isexploded = false;
  float searchRadius = 100.0f;
  float closestDistance = 100.0f;
  float forceMagnitude = 5000.0f;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void SpawnObject();
  void blastBomb();
  static void Register(engine::TypeBuilder<nukeBomb>& t);
};
