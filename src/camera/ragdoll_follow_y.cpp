/*
 * Moves the object's y towards the target's y once per frame and keeps x and z, provided Start
 * found a camera and a target is set.
 */
#include "camera/ragdoll_follow_y.h"

#include "camera/follow_checks.h"

void RagdollFollowY::Start() { usable_ = camera::checkCamera(*this); }

void RagdollFollowY::Update() {
  if (!usable_ || !camera::checkTarget(*this, static_cast<bool>(target), warned_)) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 aim = target->transform().position();
  engine::Vector3 p = transform().position();
  // With the default speed and dt 0.02 the share is 2 * 0.02 = 0.04, so a gap of 1 m closes by 4
  // cm.
  p.y = camera::followAxis(p.y, aim.y, yThreshold, followSpeed, dt);
  transform().setPosition(p);
}

void RagdollFollowY::Register(engine::TypeBuilder<RagdollFollowY>& t) {
  t.field("target", &RagdollFollowY::target, "the object whose y the camera follows");
  t.field("followSpeed", &RagdollFollowY::followSpeed, "share of the gap closed per second");
  t.field("yThreshold", &RagdollFollowY::yThreshold, "gap in y the camera tolerates before it moves, metres");
}

ENGINE_COMPONENT(RagdollFollowY)
