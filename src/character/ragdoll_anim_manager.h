#pragma once
// ragdollAnimManager: keeps the doll's animation off while the player holds it.
#include "character/force_point.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"

class ragdollAnimManager : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<class forcePoint> forcePoint;  // may be absent

  void Start() override;
  void Update() override;
};
