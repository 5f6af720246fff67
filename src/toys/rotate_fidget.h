#pragma once
// rotateFidget: turns its object about its own up axis, 30 degrees per second unless set.
#include "platform/engine.h"

class rotateFidget : public engine::Component {
 public:
  float rotationSpeed = 30.0f;

  void Update() override;
  static void Register(engine::TypeBuilder<rotateFidget>& t);
};
