/*
 * Hides the hand object and the finger icon when a joint breaks; a further break just hides them
 * again.
 */
#include "hazards/joint_break/basket_ball_controller.h"

#include "hazards/joint_break/joint_break.h"

void BasketBallController::OnJointBreak(float) { hazards::hideHand(hand.get()); }

void BasketBallController::Register(engine::TypeBuilder<BasketBallController>& t) {
  using C = BasketBallController;
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
}

ENGINE_COMPONENT(BasketBallController)
