/*
 * Hides the hand and plays the Animation component of this same object when the joint breaks.
 */
#include "hazards/joint_break/wind_mill_controller.h"

#include "hazards/joint_break/joint_break.h"
#include "platform/animation/animation.h"

void WindMillController::OnJointBreak(float) {
  hazards::hideHand(hand.get());
  // Looked up at the moment of the break; on an object without the component only the hand
  // changes.
  if (auto* clip = getComponent<engine::Animation>()) clip->play();
}

void WindMillController::Register(engine::TypeBuilder<WindMillController>& t) {
  using C = WindMillController;
  t.field("windMillFan", &C::windMillFan, "the sails' tween (kept for the level data; the mill's clip turns them)");
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
}

ENGINE_COMPONENT(WindMillController)
