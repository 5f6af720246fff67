#include "character/ragdoll_bike_ik.h"

void RagdollBikeIK::Start() { ragdollAnimator = ragdoll ? ragdoll->getComponent<engine::Animator>() : nullptr; }

void RagdollBikeIK::Update() {
  if (!bike || !ragdoll) return;
  ragdoll->transform().setPositionAndRotation(bike->transform().position(), bike->transform().rotation());
}

void RagdollBikeIK::OnAnimatorIK(int) {
  engine::Animator* animator = ragdollAnimator.get();
  if (!animator) return;
  const std::pair<engine::IKGoal, engine::Transform*> goals[] = {
      {engine::IKGoal::LeftHand, leftHandIKTarget.get()},
      {engine::IKGoal::RightHand, rightHandIKTarget.get()},
      {engine::IKGoal::LeftFoot, leftFootIKTarget.get()},
      {engine::IKGoal::RightFoot, rightFootIKTarget.get()},
  };
  for (const auto& [goal, at] : goals) {
    if (!at) continue;
    animator->setIKPositionWeight(goal, 1.0f);
    animator->setIKRotationWeight(goal, 1.0f);
    animator->setIKPosition(goal, at->position());
    animator->setIKRotation(goal, at->rotation());
  }
}

void RagdollBikeIK::Register(engine::TypeBuilder<RagdollBikeIK>& t) {
  t.field("bike", &RagdollBikeIK::bike);
  t.field("ragdoll", &RagdollBikeIK::ragdoll);
  t.field("leftHandIKTarget", &RagdollBikeIK::leftHandIKTarget);
  t.field("rightHandIKTarget", &RagdollBikeIK::rightHandIKTarget);
  t.field("leftFootIKTarget", &RagdollBikeIK::leftFootIKTarget);
  t.field("rightFootIKTarget", &RagdollBikeIK::rightFootIKTarget);
}

ENGINE_COMPONENT(RagdollBikeIK)
