/*
 * On a joint break, hides the hint and swaps the car's idle tween for its rolling one.
 */
#include "hazards/joint_break/car_break_controller.h"

#include "hazards/joint_break/joint_break.h"

void CarBreakController::OnJointBreak(float) {
  hazards::hideHand(hand.get());
  // The idle tween is ended before the roll starts, so the two do not run side by side.
  if (carIdle) carIdle->kill();
  if (carMove) carMove->play();
}

void CarBreakController::Register(engine::TypeBuilder<CarBreakController>& t) {
  using C = CarBreakController;
  t.field("carIdle", &C::carIdle, "the idling tween, killed when the brake gives");
  t.field("carMove", &C::carMove, "the car's roll, played when the brake gives");
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
}

ENGINE_COMPONENT(CarBreakController)
