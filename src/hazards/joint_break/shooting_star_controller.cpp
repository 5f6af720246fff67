/*
 * Filters joint breaks by force: one above the star joint's own breakForce stops the star's
 * tweens, enlarges it, hides the hand and plays breakStar.
 */
#include "hazards/joint_break/shooting_star_controller.h"

#include "hazards/joint_break/joint_break.h"

void ShootingStarController::OnJointBreak(float breakForce) {
  // Equal is not enough: with a limit of 500, a break at 500 does nothing and one at 501 goes
  // through.
  if (!shootingStar || !(breakForce > shootingStar->breakForce)) return;
  engine::GameObject& star = shootingStar->gameObject();
  // Killed first, since a scale tween still running could overwrite the size set next.
  hazards::killTweensOn(&star);
  star.transform().setLocalScale(engine::Vector3(kSwollenScale));
  hazards::hideHand(hand.get());
  if (breakStar) breakStar->play();
}

void ShootingStarController::Register(engine::TypeBuilder<ShootingStarController>& t) {
  using C = ShootingStarController;
  t.field("shootingStar", &C::shootingStar, "the star's joint; its object carries the twinkle tween");
  t.field("breakStar", &C::breakStar, "tween of the star shooting off");
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
}

ENGINE_COMPONENT(ShootingStarController)
