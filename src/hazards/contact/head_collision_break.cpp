/*
 * Turns a hard hit or an outside call into the break of one body part. Collisions pass an impulse
 * threshold and go to impactBreak, while blasts, the saw and Kill come in through explode. Both
 * paths cut the limb from the puppet, loosen the joints below this object, grey the mesh and may
 * signal the win. hasHitGround is kept per part, so each part breaks once while its siblings can
 * still break later. Start has to run first, because the limb cut and the win depend on the
 * references it finds.
 */
#include "hazards/contact/head_collision_break.h"

#include "character/ragdoll_ref.h"
#include "core/log_debug.h"
#include "flow/game_manager.h"

namespace {
// Muscle indices of the arms (the character's muscle order): a break at an upper arm or a
// forearm takes the rest of that arm along.
constexpr int kLeftArm = 9, kLeftForeArm = 10, kLeftHand = 11;
constexpr int kRightArm = 13, kRightForeArm = 14, kRightHand = 15;
}  // namespace

// Each lookup may find nothing; the later steps test the references they use, so a missing one
// drops its own step and not the whole break.
void headCollisionBreak::Start() {
  ragdollRef = getComponentInParent<RagdollRef>();
  puppetMaster = getComponentInParent<engine::Puppet>();
  headRigidbody = getComponentInChildren<engine::Rigidbody>();
  jointBreakBroadcaster = getComponent<engine::JointBreakBroadcaster>();
}

// Both comparisons are strict and use the length of the impulse, not its direction. With the
// default thresholds an impulse of 150 breaks the part on a "breaker" (150 > 130) but not on the
// "ground" (150 < 200), and exactly 200 on the ground does nothing.
void headCollisionBreak::OnCollisionEnter(const engine::Collision& collision) {
  if (hasHitGround || !collision.gameObject) return;
  const float impulse = glm::length(collision.impulse);
  if (collision.gameObject->compareTag("ground")) {
    if (impulse > impactThresholdOnground) impactBreak();
  } else if (collision.gameObject->compareTag("breaker")) {
    if (impulse > breakerImpact) impactBreak();
  }
}

void headCollisionBreak::OnParticleCollision(engine::GameObject& other) {
  if (other.compareTag("fire")) LogDebug::ShowLog("hello world");
}

// Has no guard of its own: OnCollisionEnter has already tested hasHitGround, so a new caller must
// do the same.
void headCollisionBreak::impactBreak() {
  if (ragdollRef) ragdollRef->isbreakerOnly = true;
  signalWin();
  hasHitGround = true;
  muscleCollisionBroadcaster = getComponent<engine::MuscleCollisionBroadcaster>();
  disconnectLimb(true);
  goLimpAndGrey();
}

void headCollisionBreak::explode() {
  if (hasHitGround) return;
  // Set before the work below, so a sweep that meets this part through a second collider finds it
  // already broken.
  hasHitGround = true;
  disconnectLimb(false);
  goLimpAndGrey();
  if (ragdollRef) ragdollRef->isbreakerOnly = true;
  signalWin();
}

// This part comes off, and a broken upper arm or forearm takes the rest of its arm along. The
// two paths differ on the right arm only: an impact also frees its hand, explode does not.
void headCollisionBreak::disconnectLimb(bool freeRightHand) {
  // Without a broadcaster the index is -1, which disconnect ignores: no limb comes off, yet the
  // rest of the break still runs.
  const int i = jointBreakBroadcaster ? jointBreakBroadcaster->muscleIndex : -1;
  disconnect(i, engine::MuscleDisconnectMode::Sever);
  // A break at index 9 disconnects 9, 10 and 11, and one at index 10 disconnects 10 and 11. On the
  // right, index 13 disconnects 13 and 14, and 15 as well only after an impact.
  if (i == kLeftArm) {
    disconnect(kLeftForeArm, engine::MuscleDisconnectMode::Explode);
    disconnect(kLeftHand, engine::MuscleDisconnectMode::Sever);
  }
  if (i == kLeftForeArm) disconnect(kLeftHand, engine::MuscleDisconnectMode::Sever);
  if (i == kRightArm) {
    disconnect(kRightForeArm, engine::MuscleDisconnectMode::Sever);
    if (freeRightHand) disconnect(kRightHand, engine::MuscleDisconnectMode::Sever);
  }
  if (i == kRightForeArm && freeRightHand) disconnect(kRightHand, engine::MuscleDisconnectMode::Sever);
}

void headCollisionBreak::disconnect(int muscle, engine::MuscleDisconnectMode mode) {
  if (puppetMaster && muscle >= 0) puppetMaster->disconnectMuscleRecursive(muscle, mode, false);
}

// The puppet settings and the materials act on the whole character, but the joints freed are just
// those on this object and below it.
void headCollisionBreak::goLimpAndGrey() {
  if (puppetMaster) {
    puppetMaster->fixTargetTransforms = false;
    puppetMaster->pinPow = 8.0f;
    puppetMaster->mappingWeight = 1.0f;
  }
  // Emptied first so that the list holds the joints of this break and nothing left from scene
  // data.
  configurableJoints.clear();
  for (engine::ConfigurableJoint* j : getComponentsInChildren<engine::ConfigurableJoint>(true)) {
    configurableJoints.emplace_back(j);
    // Only the linear axes are freed, so the joint stops holding the part in place; rebuild comes
    // after all three are set, so one call covers them.
    j->xMotion = j->yMotion = j->zMotion = engine::ConfigurableJointMotion::Free;
    j->rebuild();
  }
  // A character without a grey set keeps its colours rather than losing its materials.
  if (skinnedMeshRenderer && !greyMaterial.empty()) skinnedMeshRenderer->setSharedMaterials(greyMaterial);
}

// The count must be exactly 1, so levels with more characters get no win from here. Each part
// guards only its own break, so one sweep that breaks three parts can call Win three times.
void headCollisionBreak::signalWin() {
  if (GameManager::instance && ragdollRef && ragdollRef->numberofRagdoll == 1) GameManager::instance->Win();
}

void headCollisionBreak::Register(engine::TypeBuilder<headCollisionBreak>& t) {
  t.field("configurableJoints", &headCollisionBreak::configurableJoints,
          "filled at break time with every configurable joint of this body part and its children");
  t.field("impactThresholdOnground", &headCollisionBreak::impactThresholdOnground,
          "impulse above which a hit on a \"ground\" object breaks the character, newton seconds");
  t.field("breakerImpact", &headCollisionBreak::breakerImpact,
          "impulse above which a hit on a \"breaker\" object breaks the character, newton seconds");
  t.field("headRigidbody", &headCollisionBreak::headRigidbody,
          "first rigid body on this object or its children, found at start; not read afterwards");
  t.field("unpin", &headCollisionBreak::unpin, "not read; kept because scene data names it");
  t.field("forcedirection", &headCollisionBreak::forcedirection, "not read; kept because scene data names it");
  t.field("hasHitGround", &headCollisionBreak::hasHitGround,
          "set once this part has broken; later hits and explode calls do nothing");
  t.field("jointBreakBroadcaster", &headCollisionBreak::jointBreakBroadcaster,
          "found on the same object at start; its muscleIndex names this part in the puppet's muscles");
  t.field("muscleCollisionBroadcaster", &headCollisionBreak::muscleCollisionBroadcaster,
          "fetched from the same object when an impact breaks the part; stored only");
  t.field("ragdollRef", &headCollisionBreak::ragdollRef, "the character's root marker, found in the parents at start");
  t.field("greyMaterial", &headCollisionBreak::greyMaterial,
          "materials given to the character's skinned mesh when it breaks (the dead look)");
  t.field("skinnedMeshRenderer", &headCollisionBreak::skinnedMeshRenderer, "the character's visible mesh");
  t.field("isColorChanged", &headCollisionBreak::isColorChanged,
          "blasts pass over this part while set; nothing in the game sets it");
  t.field("puppetMaster", &headCollisionBreak::puppetMaster,
          "the puppet whose muscles are disconnected at the break; found in the parents at start");
  t.method("explode", &headCollisionBreak::explode);
}

ENGINE_COMPONENT(headCollisionBreak)
