/*
 * Moves the object's x towards the target's x once per frame and leaves y and z alone, provided
 * Start found a camera to move and a target is set.
 */
#include "camera/ragdoll_follow.h"

#include "camera/follow_checks.h"
#include "core/log_debug.h"

void ragdollFollow::Start() { usable_ = camera::checkCamera(*this); }

void ragdollFollow::Update() {
  if (!usable_) return;
  if (!target) {
    if (!warned_) {
      LogDebug::ShowLog(gameObject().name() + ": " + camera::kNoTarget);
      warned_ = true;
    }
    return;
  }
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 aim = target->transform().position();
  engine::Vector3 p = transform().position();
  // With the default settings and dt 0.02, a gap of 2 m moves x by 2 * 5 * 0.02 = 0.2 m, while a
  // gap of 0.5 m or less moves nothing.
  p.x = camera::followAxis(p.x, aim.x, xThreshold, followSpeed, dt);
  transform().setPosition(p);
}

void ragdollFollow::Register(engine::TypeBuilder<ragdollFollow>& t) {
  t.field("target", &ragdollFollow::target, "the object whose x the camera follows");
  t.field("followSpeed", &ragdollFollow::followSpeed, "share of the gap closed per second");
  t.field("xThreshold", &ragdollFollow::xThreshold, "gap in x the camera tolerates before it moves, metres");
}

ENGINE_COMPONENT(ragdollFollow)
