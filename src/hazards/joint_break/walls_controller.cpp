/*
 * Answers the first joint break by starting WallsBreak, which plays both wall tweens and destroys
 * whichever of the two joints is still there.
 */
#include "hazards/joint_break/walls_controller.h"

#include "hazards/joint_break/joint_break.h"

void WallsController::OnJointBreak(float) {
  // One slam: the joints it takes away do not start it again.
  if (fired_) return;
  fired_ = true;
  startRoutine(WallsBreak(), "WallsBreak");
}

engine::Routine WallsController::WallsBreak() {
  // Lets the frame in which the joint broke finish before jointGone is asked which joints are
  // left.
  co_await engine::WaitForEndOfFrame{};
  hazards::hideHand(hand.get());
  if (breakRightWall) breakRightWall->play();
  if (breakLeftWall) breakLeftWall->play();
  // A joint is dereferenced only when jointGone says it still exists, so the one that broke is
  // passed over and the other is destroyed.
  if (!hazards::jointGone(wallRight)) engine::destroy(*wallRight);
  if (!hazards::jointGone(wallLeft)) engine::destroy(*wallLeft);
}

void WallsController::Register(engine::TypeBuilder<WallsController>& t) {
  using C = WallsController;
  t.field("wallRight", &C::wallRight, "the joint that holds the right wall");
  t.field("wallLeft", &C::wallLeft, "the joint that holds the left wall");
  t.field("breakRightWall", &C::breakRightWall, "tween of the right wall slamming in");
  t.field("breakLeftWall", &C::breakLeftWall, "tween of the left wall slamming in");
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
  t.routine("WallsBreak", &C::WallsBreak);
}

ENGINE_COMPONENT(WallsController)
