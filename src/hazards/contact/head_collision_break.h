#pragma once
// headCollisionBreak: the breaker on each body part of the character. A hard hit on the ground
// or on a breaker, or a hazard's call to explode(), breaks the part: its limb comes off, the
// character goes limp and grey, and in a one-character level the win is signalled.
// A radius bomb's kill is a break too.
#include <memory>
#include <vector>

#include "hazards/explosives/i_killable.h"
#include "platform/engine.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/puppet/joint_break_broadcaster.h"
#include "platform/puppet/muscle_collision_broadcaster.h"
#include "platform/puppet/puppet.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

class RagdollRef;

class headCollisionBreak : public engine::Component, public IKillable {
 public:
  std::vector<engine::Ref<engine::ConfigurableJoint>> configurableJoints;
  float impactThresholdOnground = 200.0f;
  float breakerImpact = 130.0f;
  engine::Ref<engine::Rigidbody> headRigidbody;
  float unpin = 10.0f;
  engine::Vector3 forcedirection{0.0f};
  bool hasHitGround = false;
  engine::Ref<engine::JointBreakBroadcaster> jointBreakBroadcaster;
  engine::Ref<engine::MuscleCollisionBroadcaster> muscleCollisionBroadcaster;
  engine::Ref<RagdollRef> ragdollRef;
  std::vector<std::shared_ptr<engine::Material>> greyMaterial;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  bool isColorChanged = false;
  engine::Ref<engine::Puppet> puppetMaster;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnParticleCollision(engine::GameObject& other) override;

  // Breaks this body part now unless it is already broken.
  void explode();
  // A radius bomb's kill breaks the part as a blast does.
  void Kill() override { explode(); }

  static void Register(engine::TypeBuilder<headCollisionBreak>& t);

 private:
  void impactBreak();
  void disconnectLimb(bool freeRightHand);
  void disconnect(int muscle, engine::MuscleDisconnectMode mode);
  void goLimpAndGrey();
  void signalWin();
};
