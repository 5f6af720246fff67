#pragma once
// ResqueSwampController: the swamp rescue. The character hangs from a branch over the swamp;
// when the branch's joint snaps the swamp's break volume comes on and the dolls' parts become
// "ragdoll" again. The swamp's surface is a trigger until the character lands in it, then turns
// solid for a moment and goes.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider.h"

class ResqueSwampController : public engine::Component {
 public:
  bool isOnce = false;
  std::vector<engine::Ref<engine::GameObject>> playerOne;
  engine::Ref<engine::GameObject> trigger;

  static constexpr float kSinkWait = 0.1f;

  void OnJointBreak(float breakForce) override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine Sink();
  static void Register(engine::TypeBuilder<ResqueSwampController>& t);
};
