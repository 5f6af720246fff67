#pragma once
// EnableRagdoll: a stand-in for the doll that gives way to the active ragdoll once a hazard's
// "breaker" part reaches its trigger.
#include "platform/engine.h"
#include "platform/physics/collider.h"

class EnableRagdoll : public engine::Component {
 public:
  engine::Ref<engine::GameObject> puppetMaster;  // inactive until needed
  bool isOnce = false;

  void OnTriggerEnter(engine::Collider& other) override;
  static void Register(engine::TypeBuilder<EnableRagdoll>& t);
};
