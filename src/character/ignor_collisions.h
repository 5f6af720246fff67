/*
 * Declares a component that exempts one object's collider from contact with a puppet.
 */
#pragma once
// IgnorCollisions: this object's collider passes through the whole puppet.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider.h"

class IgnorCollisions : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PM;
  // Rebuilt by Start(); it also lists this object's own collider if that lies under PM, and stays
  // empty when PM is unset.
  std::vector<engine::Ref<engine::Collider>> colliders;

  void Start() override;
  static void Register(engine::TypeBuilder<IgnorCollisions>& t) {
    t.field("PM", &IgnorCollisions::PM, "the puppet whose colliders are ignored");
  }
};
