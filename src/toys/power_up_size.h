#pragma once
// powerUpSize: the size power-up. The first thing to enter it switches its objects and scales
// the whole character to scalingAmount over durationOfIncease seconds; a shrink ends with the
// blast of the bomb on the same object.
#include <vector>

#include "hazards/explosives/contact_bomb.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/puppet/puppet_scale.h"

class powerUpSize : public engine::Component {
 public:
  float scalingAmount = 10.0f;
  float durationOfIncease = 2.0f;
  std::vector<engine::Ref<engine::GameObject>> turnOnObject;
  std::vector<engine::Ref<engine::GameObject>> turnOffObject;
  engine::Ref<engine::PuppetScale> puppetScaling;
  engine::Ref<class bomb> bomb;
  bool isentered = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine IncreaseScale();
  static void Register(engine::TypeBuilder<powerUpSize>& t);
};
