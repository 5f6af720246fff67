/*
 * Moves the camera part of the way to its target on each step and leaves its z alone. Start
 * settles whether the follower is usable, and both update hooks lead to follow, with
 * isFireWorkLevel choosing which of them does the work.
 */
#include "camera/camera_follow.h"

#include <algorithm>

#include "camera/follow_checks.h"

void cameraFollow::Start() {
  usable_ = camera::checkCamera(*this);
  if (usable_ && !target) {
    engine::log::warning(gameObject().name() + ": " + camera::kNoTarget);
    usable_ = false;
  }
}

void cameraFollow::FixedUpdate() {
  if (!isFireWorkLevel) follow(engine::Time::deltaTime());
}

void cameraFollow::LateUpdate() {
  if (isFireWorkLevel) follow(engine::Time::deltaTime());
}

void cameraFollow::follow(float step) {
  if (!usable_ || !target) return;
  const engine::Vector3 current = transform().position();
  const engine::Vector3 aim = target->transform().position();
  float x = aim.x;
  // Zero is a real limit once the other is set: clampXPos 3 with clampXneg 0 keeps x within 0 to
  // 3.
  if (clampXPos != 0.0f || clampXneg != 0.0f) {
    if (x < clampXneg) {
      x = clampXneg;
    } else if (x > clampXPos) {
      x = clampXPos;
    }
  }
  float y = aim.y + plusY;
  if (clampHeight != 0.0f) {
    // The current height is the floor, so with a limit set the camera can only hold or rise.
    if (y < current.y) {
      y = current.y;
    } else if (y > clampHeight) {
      y = clampHeight;
    }
  }
  // At speed 5 and a step of 0.02 s, t is 0.1, a tenth of the remaining way. The clamp keeps a
  // long step from overshooting.
  const float t = std::clamp(followSpeed * step, 0.0f, 1.0f);
  transform().setPosition(current + t * (engine::Vector3(x, y, current.z) - current));
}

void cameraFollow::Register(engine::TypeBuilder<cameraFollow>& t) {
  t.field("target", &cameraFollow::target, "what the camera follows");
  t.field("followSpeed", &cameraFollow::followSpeed, "easing rate towards the target, per second");
  t.field("plusY", &cameraFollow::plusY, "height added to the target's y, metres");
  t.field("clampHeight", &cameraFollow::clampHeight, "highest camera y, metres; 0: no height limit");
  t.field("clampXPos", &cameraFollow::clampXPos, "highest camera x, metres; with clampXneg both 0: no x limits");
  t.field("clampXneg", &cameraFollow::clampXneg, "lowest camera x, metres; with clampXPos both 0: no x limits");
  t.field("isFireWorkLevel", &cameraFollow::isFireWorkLevel,
          "follow after all frame updates instead of on physics steps");
}

ENGINE_COMPONENT(cameraFollow)
