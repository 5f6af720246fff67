#pragma once
// Bomb: the small radius bomb. On the first touch it shows a copy of its effect, kills whatever
// killable lies within explosionRadius (the character's parts) and removes itself.
#include "platform/engine.h"
#include "platform/physics/physics.h"

class Bomb : public engine::Component {
 public:
  float explosionRadius = 2.0f;
  engine::Ref<engine::GameObject> explosionEffect;
  bool isOnce = false;

  // How long a copy of the effect stays in the scene.
  static constexpr float kEffectLifetime = 5.0f;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void Explode();
  static void Register(engine::TypeBuilder<Bomb>& t);
};
