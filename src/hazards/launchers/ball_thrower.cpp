/*
 * Repeats one throw for as long as its routines run: StartRoutine records the starting pose and
 * waits, then ThrowBall throws, waits, resets and starts a new ThrowBall in place of a loop. With
 * the two waits, throws fall at about 0.9, 3.15 and 5.4 s.
 */
#include "hazards/launchers/ball_thrower.h"

#include "hazards/launchers/impulse_throw.h"

void BallThrower::Start() {
  if (!ball) {
    engine::log::warning("BallThrower on '" + gameObject().name() + "' has no ball; it pitches nothing");
    return;
  }
  startRoutine(StartRoutine(), "Start");
}

engine::Routine BallThrower::StartRoutine() {
  ballCurrentPos = transform().position();
  startRotation_ = transform().rotation();
  co_await engine::WaitForSeconds(kFirstPitch);
  startRoutine(ThrowBall(), "ThrowBall");
  co_await engine::NextFrame{};
}

engine::Routine BallThrower::ThrowBall() {
  hazards::impulseThrow(ball.get(), transform(), throwForce);
  co_await engine::WaitForSeconds(kPitchInterval);
  // Held kinematic for the reset; impulseThrow releases it again.
  if (ball) ball->setIsKinematic(true);
  // Turned back before the next throw starts, because impulseThrow takes its direction from this
  // transform's forward axis.
  transform().setRotation(startRotation_);
  startRoutine(ThrowBall(), "ThrowBall");
  transform().setPosition(ballCurrentPos);
  co_await engine::NextFrame{};
}

void BallThrower::Register(engine::TypeBuilder<BallThrower>& t) {
  t.field("throwForce", &BallThrower::throwForce, "impulse of each ball thrown, newton seconds");
  t.field("ball", &BallThrower::ball, "the ball thrown");
  t.field("ballCurrentPos", &BallThrower::ballCurrentPos, "the thrower's position when it starts, metres");
  t.routine("ThrowBall", &BallThrower::ThrowBall);
}

ENGINE_COMPONENT(BallThrower)
