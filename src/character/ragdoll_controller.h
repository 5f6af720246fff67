#pragma once
// RagdollController: a doll launched forwards when it appears, and made physical whenever it is
// switched on.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class RagdollController : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> mainRb;  // optional: takes the launch push
  std::vector<engine::Ref<engine::Rigidbody>> rbs;

  void Awake() override;
  void OnEnable() override;
  static void Register(engine::TypeBuilder<RagdollController>& t) {
    t.field("mainRb", &RagdollController::mainRb, "optional: the body that gets the launch push");
  }
};
