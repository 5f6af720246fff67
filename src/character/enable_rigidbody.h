#pragma once
// Enable_Rigidbody: a prop that stays put until the doll hits it.
#include "platform/engine.h"
#include "platform/physics/physics.h"

class Enable_Rigidbody : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};
