#pragma once
// DogController: the dog on its lead. When the lead snaps the dog's upper bones go loose, it
// leaves its kennel and runs ("Run", along its tween); its clip's AttackDog makes it leap
// ("AttackJump").
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class DogController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> upperBones;
  engine::Ref<engine::Animator> dog;

  void OnJointBreak(float breakForce) override;
  void AttackDog();
  static void Register(engine::TypeBuilder<DogController>& t);
};
