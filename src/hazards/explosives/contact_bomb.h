#pragma once
// bomb: the bomb that goes off when the character touches it. Its blast breaks the parts near
// it and throws them; blast() (for the detonator and the fire bomb) reaches every part in range.
#include "hazards/explosives/bombs_collection.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"

class bomb : public engine::Component {
 public:
  float searchRadius = 50.0f;
  float forceMagnitude = 10000.0f;
  bool isexploded = false;
  engine::Vector3 startPos{0.0f};
  float closestDistance = 1.0f;
  engine::Ref<engine::GameObject> particle2;
  engine::Ref<class bombsCollection> bombsCollection;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void blastBomb();
  void blast();
  static void Register(engine::TypeBuilder<bomb>& t);
};
