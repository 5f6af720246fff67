#pragma once
// PopulatePuppetMasterManager: a set-up tool the level designers run in the scene editor; it
// gives each muscle of the puppet its bone from the doll's bone list.
#include "character/ragdoll_components.h"
#include "platform/engine.h"
#include "platform/puppet/puppet.h"

class PopulatePuppetMasterManager : public engine::Component {
 public:
  engine::Ref<engine::Puppet> puppetMaster;
  engine::Ref<RagdollComponents> ragdoll;

  // A list shorter than the muscles fills what it can and names the shortfall: the muscles
  // beyond it keep their targets.
  void PopulatePP();
  static void Register(engine::TypeBuilder<PopulatePuppetMasterManager>& t);
};
