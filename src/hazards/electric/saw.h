#pragma once
// saw: every body part that hits the blade while the saw runs breaks and is thrown off.
#include "platform/engine.h"
#include "platform/physics/physics.h"

class saw : public engine::Component {
 public:
  float searchRadius = 50.0f;
  float forceMagnitude = 100.0f;
  bool isexploded = false;
  bool isActive = true;
  engine::Vector3 startPos{0.0f};
  float closestDistance = 1.0f;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void sawing(const engine::Collision& collision);
  static void Register(engine::TypeBuilder<saw>& t);
};
