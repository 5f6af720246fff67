#pragma once
// Rotate: spins its object about x at `speed` degrees per second, keeping y and z as they
// were at the start.
#include "platform/engine.h"

class Rotate : public engine::Component {
 public:
  float speed = 0.0f;
  engine::Vector3 angle{0.0f};

  void Start() override;
  void Update() override;
  static void Register(engine::TypeBuilder<Rotate>& t);
};
