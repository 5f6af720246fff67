#pragma once
// The shell shot the two cannons share: the muzzle flash, then a copy of the shell template at
// the muzzle, sent off at a set velocity (so a heavier shell leaves just as fast). Shells go
// after a while and only a few fly at once, so a level played long keeps its body count.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

namespace hazards {

inline constexpr float kShellLifetime = 8.0f;
inline constexpr int kShellsAlive = 6;

inline void fireShell(const engine::Component& cannon, engine::GameObject* shootExplosion,
                      engine::Transform* shootPoint, engine::GameObject* shell, const engine::Vector3& direction,
                      float shootForce) {
  if (shootExplosion) shootExplosion->setActive(true);
  if (!shell || !shootPoint) {
    engine::log::warning(cannon.type().name + " on '" + cannon.gameObject().name() + "' has no " +
                         (shell ? "shootPoint" : "bomb template") + "; it fires nothing");
    return;
  }
  engine::GameObject& copy = engine::spawn(*shell, shootPoint->position(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                           kShellLifetime, kShellsAlive);
  copy.setActive(true);
  if (auto* rb = copy.getComponent<engine::Rigidbody>())
    rb->setVelocity(shootPoint->transformDirection(direction) * shootForce);
}

}  // namespace hazards
