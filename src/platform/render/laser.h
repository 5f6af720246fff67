#pragma once
// Laser: a glowing beam from its object along +z, stopped by the first collider it meets
// (or ending at maxLength), drawn by the LineRenderer on the same object, flickering a little.
// `hitPoint` and `hitSomething` say where it ended.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace engine {

class Laser : public Component {
 public:
  float maxLength = 20.0f;
  float width = 0.05f;
  Color color{1.0f, 0.1f, 0.1f, 1.0f};
  float flicker = 0.2f;  // share of the width that pulses
  bool hitTriggers = false;

  Vector3 hitPoint{0.0f};
  bool hitSomething = false;

  void Update() override;
  static void Register(TypeBuilder<Laser>& t);
};

}  // namespace engine
