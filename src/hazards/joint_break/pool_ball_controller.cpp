/*
 * Splits the shot into two steps: the joint break plays the cue ball's tween and freezes the
 * stick, and a separate HitBalls call releases the balls.
 */
#include "hazards/joint_break/pool_ball_controller.h"

#include "hazards/joint_break/joint_break.h"

void PoolBallController::OnJointBreak(float) {
  if (cueBall) cueBall->play();
  if (stick) stick->setIsKinematic(true);
}

// Does not check that the joint has broken, so the timing rests with the caller.
void PoolBallController::HitBalls() { hazards::setKinematic(balls, false); }

void PoolBallController::Register(engine::TypeBuilder<PoolBallController>& t) {
  using C = PoolBallController;
  t.field("cueBall", &C::cueBall, "tween of the cue ball's roll, played when the joint gives");
  t.field("stick", &C::stick, "the cue, frozen when the joint gives");
  t.field("balls", &C::balls, "the racked balls, frozen until HitBalls");
  t.method("HitBalls", &C::HitBalls);
}

ENGINE_COMPONENT(PoolBallController)
