#pragma once
// fan: blows along five parallel rays from its face; the first body part each ray meets is
// pushed with a force falling with the square of its distance.
#include "platform/engine.h"

class fan : public engine::Component {
 public:
  float forceStrength = 1000.0f;
  float maxDistance = 100.0f;
  engine::Vector3 dist1{1.0f, 0.0f, 0.0f};
  engine::Vector3 dist2{2.0f, 0.0f, 0.0f};
  float rayLength = 100.0f;
  engine::Color rayColor{0.0f, 0.0f, 0.0f, 1.0f};
  float distanceToTarget = 0.0f;

  void Update() override;
  static void Register(engine::TypeBuilder<fan>& t);
};
