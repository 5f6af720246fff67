#pragma once
// LadderController: the doll up a ladder. When the ladder's joint gives its break volume comes
// on; half a second later the doll's pinning slackens (it falls as it will) and the ladder and
// what stands around it tumble.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/puppet/puppet.h"

class LadderController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> envObjects;
  engine::Ref<engine::Puppet> puppetMaster;
  engine::Ref<engine::GameObject> trigger;

  static constexpr float kTumbleWait = 0.5f;
  static constexpr float kPinPower = 8.0f;
  static constexpr float kPinDistanceFalloff = 100.0f;

  void OnJointBreak(float breakForce) override;
  engine::Routine Tumble();
  static void Register(engine::TypeBuilder<LadderController>& t);

 private:
  bool fired_ = false;
};
