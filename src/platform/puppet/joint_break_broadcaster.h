#pragma once
// JointBreakBroadcaster: sits on each body part of a puppet and tells the puppet when the
// part's joint snaps, naming the part by its muscle index.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace engine {

class Puppet;

class JointBreakBroadcaster : public Component {
 public:
  Ref<Puppet> puppetMaster;
  int muscleIndex = 0;

  void Awake() override;
  void OnJointBreak(float breakForce) override;
  static void Register(TypeBuilder<JointBreakBroadcaster>& t);
};

}  // namespace engine
