/*
 * Keeps a rider on its vehicle in two parts: Update() copies the vehicle's position and rotation
 * onto the rider each frame, and OnAnimatorIK() draws the hands and feet to their targets. Start()
 * looks up the rider's animator once, so a rider assigned later moves with the vehicle but gets no
 * limb targets.
 */
#include "character/ragdoll_bike_ik.h"

void RagdollBikeIK::Start() { ragdollAnimator = ragdoll ? ragdoll->getComponent<engine::Animator>() : nullptr; }

void RagdollBikeIK::Update() {
  if (!bike || !ragdoll) return;
  // No offset is added: the rider's origin lands exactly on the vehicle's.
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
    // A limb with no target is skipped, so its weights stay as they were.
    if (!at) continue;
    // Weight 1 gives the limb wholly to its target; a lower value would blend in the animated
    // pose.
    animator->setIKPositionWeight(goal, 1.0f);
    animator->setIKRotationWeight(goal, 1.0f);
    animator->setIKPosition(goal, at->position());
    animator->setIKRotation(goal, at->rotation());
  }
}

void RagdollBikeIK::Register(engine::TypeBuilder<RagdollBikeIK>& t) {
  t.field("bike", &RagdollBikeIK::bike, "the vehicle the character rides");
  t.field("ragdoll", &RagdollBikeIK::ragdoll, "the animated character riding it");
  t.field("leftHandIKTarget", &RagdollBikeIK::leftHandIKTarget, "grip point for the left hand on the vehicle");
  t.field("rightHandIKTarget", &RagdollBikeIK::rightHandIKTarget, "grip point for the right hand on the vehicle");
  t.field("leftFootIKTarget", &RagdollBikeIK::leftFootIKTarget, "pedal point for the left foot on the vehicle");
  t.field("rightFootIKTarget", &RagdollBikeIK::rightFootIKTarget, "pedal point for the right foot on the vehicle");
}

ENGINE_COMPONENT(RagdollBikeIK)
