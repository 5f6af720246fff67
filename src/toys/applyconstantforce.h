#pragma once
// applyconstantforce: keeps the constant force on its object at forceMagnitude along
// forceDirection.
#include "platform/engine.h"
#include "platform/physics/constant_force.h"

class applyconstantforce : public engine::Component {
 public:
  float forceMagnitude = 1000.0f;
  engine::Vector3 forceDirection{0.0f, 0.0f, 1.0f};
  engine::Ref<engine::ConstantForce> constantForces;

  void Start() override;
  void Update() override;
  static void Register(engine::TypeBuilder<applyconstantforce>& t);

 private:
  void apply();
};
