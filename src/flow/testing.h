#pragma once
// Testing: a collision logger for level building: every hit writes an error line.
#include "platform/engine.h"

class Testing : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision&) override;
  static void Register(engine::TypeBuilder<Testing>&) {}
};
