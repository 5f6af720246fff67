#pragma once
// MuscleCollisionBroadcaster: sits on each body part of a puppet and reports the part's
// collisions to the puppet, naming the part by its muscle index.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace engine {

class Puppet;

class MuscleCollisionBroadcaster : public Component {
 public:
  Ref<Puppet> puppetMaster;
  int muscleIndex = 0;

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;
  static void Register(TypeBuilder<MuscleCollisionBroadcaster>& t);
};

}  // namespace engine
