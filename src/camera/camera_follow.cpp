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
  if (clampXPos != 0.0f || clampXneg != 0.0f) {
    if (x < clampXneg) {
      x = clampXneg;
    } else if (x > clampXPos) {
      x = clampXPos;
    }
  }
  float y = aim.y + plusY;
  if (clampHeight != 0.0f) {
    if (y < current.y) {
      y = current.y;
    } else if (y > clampHeight) {
      y = clampHeight;
    }
  }
  const float t = std::clamp(followSpeed * step, 0.0f, 1.0f);
  transform().setPosition(current + t * (engine::Vector3(x, y, current.z) - current));
}

void cameraFollow::Register(engine::TypeBuilder<cameraFollow>& t) {
  t.field("target", &cameraFollow::target);
  t.field("followSpeed", &cameraFollow::followSpeed);
  t.field("plusY", &cameraFollow::plusY);
  t.field("clampHeight", &cameraFollow::clampHeight);
  t.field("clampXPos", &cameraFollow::clampXPos);
  t.field("clampXneg", &cameraFollow::clampXneg);
  t.field("isFireWorkLevel", &cameraFollow::isFireWorkLevel);
}

ENGINE_COMPONENT(cameraFollow)
