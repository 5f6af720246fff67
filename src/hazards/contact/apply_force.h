/*
 * Holds the barrel group, the bodies found in it and the push strength.
 */
#pragma once
// ApplyForce: a group of barrels that bursts apart whenever the character hits it.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

class ApplyForce : public engine::Component {
 public:
  engine::Ref<engine::GameObject> barrels;
  // Filled by Start and not registered as a field; entries that have become empty are skipped when
  // pushing.
  std::vector<engine::Ref<engine::Rigidbody>> barrelsRB;
  // At the default of 0 the push has no magnitude, so a useful value has to be set.
  float applyForce = 0.0f;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  static void Register(engine::TypeBuilder<ApplyForce>& t) {
    t.field("barrels", &ApplyForce::barrels, "the object whose child bodies are pushed apart");
    t.field("applyForce", &ApplyForce::applyForce, "magnitude of the push (an explosion force)");
  }
};
