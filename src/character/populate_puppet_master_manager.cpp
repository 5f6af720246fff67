/*
 * Pairs muscles and bones by index, so the bone list must be in the muscles' order. PopulatePP()
 * overwrites the targets in place and changes nothing if either reference is missing.
 */
#include "character/populate_puppet_master_manager.h"

#include <string>

void PopulatePuppetMasterManager::PopulatePP() {
  if (!puppetMaster || !ragdoll) {
    engine::log::error("PopulatePP needs a puppet and a bone list");
    return;
  }
  std::vector<engine::Muscle>& muscles = puppetMaster->muscles;
  const auto& bones = ragdoll->rdTransforms;
  // The shorter list sets the limit: 3 bones for 5 muscles fill muscles 0 to 2 and log an error,
  // while 7 bones for 5 muscles leave the last two bones unused without a message.
  const std::size_t n = std::min(muscles.size(), bones.size());
  for (std::size_t i = 0; i < n; ++i) muscles[i].target = bones[i];
  if (bones.size() < muscles.size()) {
    engine::log::error("The bone list of " + ragdoll->gameObject().name() + " has " + std::to_string(bones.size()) +
                       " entries for " + std::to_string(muscles.size()) + " muscles");
  }
}

void PopulatePuppetMasterManager::Register(engine::TypeBuilder<PopulatePuppetMasterManager>& t) {
  t.field("puppetMaster", &PopulatePuppetMasterManager::puppetMaster, "controller whose muscle targets are filled");
  t.field("ragdoll", &PopulatePuppetMasterManager::ragdoll, "source of the bone objects");
  t.method("PopulatePP", &PopulatePuppetMasterManager::PopulatePP);
}

ENGINE_COMPONENT(PopulatePuppetMasterManager)
