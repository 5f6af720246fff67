#pragma once
// PoolBallController: the pool table. When the cue's joint gives the cue ball rolls (its tween)
// and the cue stays where it is; the clip's HitBalls sets the racked balls rolling.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"

class PoolBallController : public engine::Component {
 public:
  engine::Ref<engine::Tween> cueBall;
  engine::Ref<engine::Rigidbody> stick;
  std::vector<engine::Ref<engine::Rigidbody>> balls;

  void OnJointBreak(float breakForce) override;
  void HitBalls();
  static void Register(engine::TypeBuilder<PoolBallController>& t);
};
