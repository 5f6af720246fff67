#pragma once
// BeehiveController: the beehive on its branch. When it snaps the bees on the hive rise into a
// swarm and the swarm's break volume comes on; two seconds later the swarm thins out.
#include "platform/engine.h"

class BeehiveController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> flieOnBeehive;
  engine::Ref<engine::GameObject> flieParticles;
  engine::Ref<engine::GameObject> breakTrigger;

  static constexpr float kStepWait = 0.2f;
  static constexpr float kSwarmTime = 2.0f;

  void OnJointBreak(float breakForce) override;
  engine::Routine Swarm();
  static void Register(engine::TypeBuilder<BeehiveController>& t);

 private:
  bool fired_ = false;
};
