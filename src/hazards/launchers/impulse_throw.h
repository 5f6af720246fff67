#pragma once
// The impulse throw of the ball launchers: the ball leaves backwards along the launcher's
// forward axis with a speed change of throwForce over its mass.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

namespace hazards {

inline void impulseThrow(engine::Rigidbody* ball, const engine::Transform& launcher, float throwForce) {
  if (!ball) return;
  ball->setIsKinematic(false);
  ball->addForce(-launcher.forward() * throwForce, engine::ForceMode::Impulse);
}

}  // namespace hazards
