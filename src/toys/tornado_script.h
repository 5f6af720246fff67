#pragma once
// TornadoScript: spins and lifts every body within tornadoRadius, whatever it is.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class TornadoScript : public engine::Component {
 public:
  float tornadoRadius = 5.0f;
  float tornadoRotationForce = 10.0f;
  float tornadoUpwardForce = 5.0f;

  void Update() override;
  void ApplyRotationalForce(engine::Rigidbody& rb);
  void ApplyUpwardForce(engine::Rigidbody& rb);
  void RotateTornado();
  static void Register(engine::TypeBuilder<TornadoScript>& t);

 private:
  bool warned_ = false;
};
