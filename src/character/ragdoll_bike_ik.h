#pragma once
// RagdollBikeIK: a rider kept on its vehicle, hands on the grips and feet on the pedals.
#include "platform/animation/animator.h"
#include "platform/engine.h"

class RagdollBikeIK : public engine::Component {
 public:
  engine::Ref<engine::GameObject> bike;
  engine::Ref<engine::GameObject> ragdoll;
  engine::Ref<engine::Transform> leftHandIKTarget;
  engine::Ref<engine::Transform> rightHandIKTarget;
  engine::Ref<engine::Transform> leftFootIKTarget;
  engine::Ref<engine::Transform> rightFootIKTarget;
  engine::Ref<engine::Animator> ragdollAnimator;

  void Start() override;
  void Update() override;
  void OnAnimatorIK(int layer) override;
  static void Register(engine::TypeBuilder<RagdollBikeIK>& t);
};
