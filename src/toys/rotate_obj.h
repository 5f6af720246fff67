#pragma once
// RotateObj: turns its object about its own axes by rotDir x rotateSpeed degrees per second.
#include "platform/engine.h"

class RotateObj : public engine::Component {
 public:
  float rotateSpeed = 0.0f;
  engine::Vector3 rotDir{0.0f};

  void Update() override;
  static void Register(engine::TypeBuilder<RotateObj>& t);
};
