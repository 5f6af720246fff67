#pragma once
// ApplyForceToBreakedRagdoll: when one given object arrives in the trigger volume, breaks the
// character after a delay, optionally pushing its bodies outwards from each broken part.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

class headCollisionBreak;

class ApplyForceToBreakedRagdoll : public engine::Component {
 public:
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> puppetMaster;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
  bool isApplyForce = false;
  bool isOnce = false;
  float applyForce = 0.0f;
  float time = 0.0f;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine BreakRagdoll(float sec);

  static void Register(engine::TypeBuilder<ApplyForceToBreakedRagdoll>& t);
};
