#pragma once
// electricSocket: the character touching the socket is shocked: a spark shows on the first part
// found, and the parts near the socket break. It stays live until it has broken a part, so a
// touch by a far limb does not spend it and the level stays winnable.
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

class electricSocket : public engine::Component {
 public:
  bool isElectricuted = false;
  float closestDistance = 1.0f;
  float searchRadius = 50.0f;
  float forceMagnitude = 1.0f;
  bool electricShook = false;
  int particleEffLimit = 0;
  engine::Ref<engine::GameObject> particlePrefab;

  static constexpr float kSparkLifetime = 3.0f;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void electricute();
  static void Register(engine::TypeBuilder<electricSocket>& t);
};
