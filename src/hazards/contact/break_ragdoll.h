#pragma once
// BreakRagdoll: breaks the character at once whenever one of its body parts enters the
// trigger volume.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/puppet/puppet.h"

class headCollisionBreak;

class BreakRagdoll : public engine::Component {
 public:
  engine::Ref<engine::Puppet> puppetMaster;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  static void Register(engine::TypeBuilder<BreakRagdoll>& t) {
    t.field("puppetMaster", &BreakRagdoll::puppetMaster, "the active-ragdoll controller of the character");
  }
};
