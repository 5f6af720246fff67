/*
 * Moves the object's x and y towards the target's once per frame and keeps z, provided Start found
 * a camera and a target is set.
 */
#include "camera/ragdoll_follow_xy.h"

#include "camera/follow_checks.h"

void ragdollFollowXy::Start() { usable_ = camera::checkCamera(*this); }

void ragdollFollowXy::Update() {
  if (!usable_ || !camera::checkTarget(*this, static_cast<bool>(target), warned_)) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 aim = target->transform().position();
  engine::Vector3 p = transform().position();
  // Each axis is tested against its own threshold, so one can move while the other rests: with the
  // defaults, gaps of 1 m in x and 2 m in y move only x.
  p.x = camera::followAxis(p.x, aim.x, xThreshold, followSpeed, dt);
  p.y = camera::followAxis(p.y, aim.y, yThreshold, followSpeed, dt);
  transform().setPosition(p);
}

void ragdollFollowXy::Register(engine::TypeBuilder<ragdollFollowXy>& t) {
  t.field("target", &ragdollFollowXy::target, "the object whose x and y the camera follows");
  t.field("followSpeed", &ragdollFollowXy::followSpeed, "share of the gap closed per second");
  t.field("xThreshold", &ragdollFollowXy::xThreshold, "gap in x the camera tolerates before it moves, metres");
  t.field("yThreshold", &ragdollFollowXy::yThreshold, "gap in y the camera tolerates before it moves, metres");
}

ENGINE_COMPONENT(ragdollFollowXy)
