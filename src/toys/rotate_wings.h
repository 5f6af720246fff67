#pragma once
// rotateWings: spins wings or blades about the vertical by their Euler y angle, 500 degrees
// per second unless set.
#include "platform/engine.h"

class rotateWings : public engine::Component {
 public:
  float rotationSpeed = 500.0f;

  void Update() override;
  static void Register(engine::TypeBuilder<rotateWings>& t);
};
