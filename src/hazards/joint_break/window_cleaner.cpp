/*
 * On a joint break, hides the hand and kills the parent object's tweens, so they no longer move
 * it.
 */
#include "hazards/joint_break/window_cleaner.h"

#include "hazards/joint_break/joint_break.h"

void WindowCleaner::OnJointBreak(float) {
  hazards::hideHand(hand.get());
  hazards::killTweensOn(hazards::parentObject(*this));
}

void WindowCleaner::Register(engine::TypeBuilder<WindowCleaner>& t) {
  using C = WindowCleaner;
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
}

ENGINE_COMPONENT(WindowCleaner)
