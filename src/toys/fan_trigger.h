#pragma once
// fan_trigger: a fan's air volume: every body in it is pushed along the fan's face with a
// force falling with the square of its distance.
#include "platform/engine.h"
#include "platform/physics/collider.h"

class fan_trigger : public engine::Component {
 public:
  float forceStrength = 1000.0f;
  engine::Vector3 distance{0.0f};

  void OnTriggerStay(engine::Collider& other) override;
  static void Register(engine::TypeBuilder<fan_trigger>& t);
};
