/*
 * Runs one burst on the first tap: OnMouseDown changes the visuals and starts ThrowBalls, which
 * releases the balls on a fixed timetable. The first three get their push from impulseThrow, while
 * the fourth is played as a tween. Counted from the routine's start, the balls go at about 0, 0.2,
 * 0.7 and 1.2 s, and the player animator is disabled at about 2.2 s.
 */
#include "hazards/launchers/ball_machine_gun.h"

#include "hazards/launchers/impulse_throw.h"

void BallMachineGun::OnMouseDown() {
  if (isOnce) return;
  // Set at once, so a second tap during the burst cannot start another; nothing here clears it.
  isOnce = true;
  if (standardBall) standardBall->setActive(false);
  if (button) button->play();
  if (ballThrower) ballThrower->play();
  // The texture swap needs a renderer, a path and a second material: index 1 is valid only from a
  // size of 2 up.
  if (ballThrowerrr && !speedTexture.empty() && ballThrowerrr->materials().size() > 1)
    ballThrowerrr->materials()[1]->mainTexture = engine::Texture::assetOrStandIn(speedTexture);
  startRoutine(ThrowBalls(), "ThrowBalls");
}

engine::Routine BallMachineGun::ThrowBalls() {
  // The launcher's forward axis is read afresh at each throw, so a machine that turns during the
  // burst turns the later throws too. An unset ball is skipped but its wait still runs, which
  // keeps the others on time.
  hazards::impulseThrow(ball_One.get(), transform(), throwForce);
  co_await engine::WaitForSeconds(0.2);
  hazards::impulseThrow(ball_Two.get(), transform(), throwForce);
  co_await engine::WaitForSeconds(0.5);
  hazards::impulseThrow(ball_Three.get(), transform(), throwForce);
  co_await engine::WaitForSeconds(0.5);
  if (ball_Four) {
    if (auto* rb = ball_Four->getComponent<engine::Rigidbody>()) rb->setIsKinematic(false);
    ball_Four->play();
  }
  co_await engine::WaitForSeconds(1.0);
  if (player) player->setEnabled(false);
  co_await engine::NextFrame{};
}

void BallMachineGun::Register(engine::TypeBuilder<BallMachineGun>& t) {
  using C = BallMachineGun;
  t.field("ball_One", &C::ball_One, "first ball fired");
  t.field("ball_Two", &C::ball_Two, "second ball fired");
  t.field("ball_Three", &C::ball_Three, "third ball fired");
  t.field("ball_Four", &C::ball_Four, "tween of the fourth ball, which also has a rigid body");
  t.field("button", &C::button, "tween of the machine's button, played at the tap");
  t.field("ballThrower", &C::ballThrower, "tween of the machine, played at the tap");
  t.field("throwForce", &C::throwForce, "impulse of each ball fired, newton seconds");
  t.field("isOnce", &C::isOnce, "one-shot guard");
  t.field("standardBall", &C::standardBall, "the ball shown in the machine before firing");
  t.field("player", &C::player, "state machine of the animated character, disabled when it fires");
  t.field("ballThrowerrr", &C::ballThrowerrr, "mesh renderer of the machine");
  t.field("speedTexture", &C::speedTexture, "texture path given to the machine's second material when it fires");
  t.routine("ThrowBalls", &C::ThrowBalls);
}

ENGINE_COMPONENT(BallMachineGun)
