#pragma once
// PlayerBounce: a body that hits a "BouncySurface" is pushed off along the surface's up axis.
#include "platform/engine.h"
#include "platform/physics/physics.h"

class PlayerBounce : public engine::Component {
 public:
  float bounceForce = 10.0f;

  void OnCollisionEnter(const engine::Collision& collision) override;
  static void Register(engine::TypeBuilder<PlayerBounce>& t);
};
