#pragma once
// RagdollComponents: the doll's bone objects in the order of the puppet's muscles, for the set-up
// tool that fills the muscles' targets.
#include <vector>

#include "core/singletons.h"

class RagdollComponents : public SceneSingleton<RagdollComponents> {
 public:
  std::vector<engine::Ref<engine::Transform>> rdTransforms;

  static void Register(engine::TypeBuilder<RagdollComponents>& t) {
    t.field("rdTransforms", &RagdollComponents::rdTransforms,
            "bone objects in the order of the active-ragdoll controller's muscles");
  }
};
