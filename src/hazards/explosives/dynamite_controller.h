#pragma once
// DynamiteController: a "breaker" reaching the dynamite lights its fuse sparks, once.
#include "platform/engine.h"
#include "platform/physics/collider.h"

class DynamiteController : public engine::Component {
 public:
  bool isOnce = false;
  engine::Ref<engine::GameObject> sparkParticles;

  void OnTriggerEnter(engine::Collider& other) override;
  static void Register(engine::TypeBuilder<DynamiteController>& t);
};
