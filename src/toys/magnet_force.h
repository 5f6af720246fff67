#pragma once
// magnetForce: while enabled, pulls every body part within magnetRadius towards the magnet,
// harder the closer it comes.
#include "platform/engine.h"

class magnetForce : public engine::Component {
 public:
  float magnetF = 10.0f;
  float magnetRadius = 5.0f;

  static constexpr float kClosest = 0.001f;

  void Update() override;
  void ApplyMagnetForce();
  static void Register(engine::TypeBuilder<magnetForce>& t);

 private:
  bool warned_ = false;
};
